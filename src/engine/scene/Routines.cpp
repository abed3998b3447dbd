#include "engine/scene/Routines.h"

#include "engine/scene/Time.h"

namespace crownlane {

using Wait = RoutineWait::Kind;

RoutineHandle Routines::Start(const Component& owner, std::string name, Routine routine) {
    const Routine::Frame frame = routine.m_Frame;
    auto task = std::make_shared<RoutineTask>(std::move(routine), m_Time, &owner, std::move(name), frame);
    frame.promise().m_Task = task.get();
    m_Tasks.push_back(task);
    Resume(*task);
    return RoutineHandle(std::move(task));
}

// The loops count, because resuming or unwinding one routine may start others.
void Routines::Stop(const Component& owner, std::string_view name) {
    for (size_t i = 0; i < m_Tasks.size(); ++i) {
        if (m_Tasks[i]->m_Owner == &owner && m_Tasks[i]->m_Name == name) Stop(*m_Tasks[i]);
    }
}

void Routines::StopAll(const Component& owner) {
    for (size_t i = 0; i < m_Tasks.size(); ++i) {
        if (m_Tasks[i]->m_Owner == &owner) Stop(*m_Tasks[i]);
    }
}

void Routines::Stop(RoutineTask& task) {
    task.m_Ended = true;
    // One that stops itself runs on to its next wait, and `Resume` unwinds it there.
    if (task.m_Executing) return;
    task.m_Awaited.reset();
    task.m_Routine.Discard();
}

void Routines::ResumeDue() {
    // A waiter resumes in the frame in which its routine ends, also when it stands earlier in the list.
    for (bool resumed = true; std::exchange(resumed, false);) {
        for (size_t i = 0; i < m_Tasks.size(); ++i) {
            if (!IsDue(*m_Tasks[i])) continue;
            Resume(*m_Tasks[i]);
            resumed = true;
        }
    }
}

void Routines::ResumeAtEndOfFrame() {
    for (size_t i = 0, count = m_Tasks.size(); i < count; ++i) {
        if (!m_Tasks[i]->m_Ended && m_Tasks[i]->m_Wait == Wait::EndOfFrame) Resume(*m_Tasks[i]);
    }
    std::erase_if(m_Tasks, [](const auto& task) { return task->m_Ended; });
}

bool Routines::IsDue(const RoutineTask& task) const {
    if (task.m_Ended) return false;
    const bool later = m_Time.m_Frame > task.m_WaitingSince;
    switch (task.m_Wait) {
        case Wait::Frame: return later;
        case Wait::GameTime: return later && m_Time.m_Now + kTimeSlack >= task.m_Deadline;
        case Wait::RealTime: return later && m_Time.m_RealNow + kTimeSlack >= task.m_Deadline;
        case Wait::OtherRoutine: return task.m_Awaited->m_Ended;
        case Wait::EndOfFrame: break;
    }
    return false;
}

void Routines::Resume(RoutineTask& task) {
    task.m_Awaited.reset();
    task.m_Executing = true;
    task.m_Waiter.resume();
    task.m_Executing = false;
    if (task.m_Ended) Stop(task);
}

}  // namespace crownlane
