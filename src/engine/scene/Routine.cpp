/*
 * Passes control between coroutines that share one task. Awaiting a Routine runs it at once within
 * the caller's task, and its end resumes the caller. A timed or frame wait instead records in the
 * task which frame to resume and when, then gives control back to Routines::Resume.
 */
#include "engine/scene/Routine.h"

#include "engine/ports/Http.h"
#include "engine/scene/Routines.h"
#include "engine/scene/Time.h"

namespace crownlane {

void Routine::Discard() {
    if (m_Frame) std::exchange(m_Frame, {}).destroy();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) const {
    RoutineTask* task = caller.promise().m_Task;
    // A routine that has stopped itself runs on to this point but must not begin another part;
    // control goes back to Resume, which unwinds it.
    if (task->m_Ended) return std::noop_coroutine();
    m_Frame.promise().m_Task = task;
    m_Frame.promise().m_Caller = caller;
    return m_Frame;
}

std::coroutine_handle<> Routine::Return::await_suspend(Frame frame) const noexcept {
    const promise_type& promise = frame.promise();
    if (promise.m_Caller && !promise.m_Task->m_Ended) return promise.m_Caller;
    promise.m_Task->m_Ended = true;
    return std::noop_coroutine();
}

bool RoutineHandle::IsRunning() const { return m_Task && !m_Task->m_Ended; }

void RoutineHandle::Stop() const {
    if (m_Task) Routines::Stop(*m_Task);
}

void RoutineHandle::await_suspend(Routine::Frame waiter) const {
    RoutineWait{RoutineWait::Kind::OtherRoutine}.await_suspend(waiter);
    waiter.promise().m_Task->m_Awaited = m_Task;
}

void RoutineWait::await_suspend(Routine::Frame waiter) const {
    RoutineTask& task = *waiter.promise().m_Task;
    task.m_Waiter = waiter;
    task.m_Wait = m_Kind;
    task.m_WaitingSince = task.m_Time.m_Frame;
    task.m_Deadline = (m_Kind == Kind::RealTime ? task.m_Time.m_RealNow : task.m_Time.m_Now) + m_Seconds;
}

Routine Arrival(std::shared_ptr<const Transfer> transfer) {
    while (!transfer->m_Done) co_await NextFrame();
}

}  // namespace crownlane
