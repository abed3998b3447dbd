#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>
#include <utility>

namespace crownlane {

struct RoutineTask;
struct Transfer;

/// Work that spans frames. It does nothing until a component starts it or another routine awaits it.
///
///     co_await NextFrame();   co_await EndOfFrame();   co_await Seconds(0.1f);   co_await Arrival(transfer);
///     co_await Step();          // a part of this routine, stopped with it
///     co_await Start(Step());   // a routine of its own, which lives on when this one is stopped
///
/// Take arguments by value, and never write a capturing lambda inside a `co_await` expression: GCC 12 destroys it
/// twice.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct Return {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame frame) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineTask* m_Task = nullptr;
        std::coroutine_handle<> m_Caller;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        Return final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() const { throw; }
    };

    Routine(Routine&& other) noexcept : m_Frame(std::exchange(other.m_Frame, {})) {}
    ~Routine() { Discard(); }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame caller) const;
    void await_resume() const {}

private:
    friend class Routines;

    explicit Routine(Frame frame) : m_Frame(frame) {}
    void Discard();

    Frame m_Frame;
};

/// A started routine. Awaiting it resumes when it has ended or been stopped; dropping it leaves it running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineTask> task) : m_Task(std::move(task)) {}

    bool IsRunning() const;
    void Stop() const;

    bool await_ready() const { return !IsRunning(); }
    void await_suspend(Routine::Frame waiter) const;
    void await_resume() const {}

private:
    std::shared_ptr<RoutineTask> m_Task;
};

struct RoutineWait {
    enum class Kind : std::uint8_t { Frame, EndOfFrame, GameTime, RealTime, OtherRoutine };

    Kind m_Kind;
    float m_Seconds = 0;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame waiter) const;
    void await_resume() const {}
};

inline RoutineWait NextFrame() { return {RoutineWait::Kind::Frame}; }
inline RoutineWait EndOfFrame() { return {RoutineWait::Kind::EndOfFrame}; }
/// Game time, which stands still in a pause. It waits at least until the next frame.
inline RoutineWait Seconds(float seconds) { return {RoutineWait::Kind::GameTime, seconds}; }
inline RoutineWait RealSeconds(float seconds) { return {RoutineWait::Kind::RealTime, seconds}; }

/// Ends when the transfer is done, whatever its outcome.
Routine Arrival(std::shared_ptr<const Transfer> transfer);

}  // namespace crownlane
