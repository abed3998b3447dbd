#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Routine.h"

namespace crownlane {

class Component;
struct Time;

struct RoutineTask {
    Routine m_Routine;
    const Time& m_Time;
    const Component* m_Owner;
    std::string m_Name;

    /// The innermost routine, which is the one that waits.
    std::coroutine_handle<> m_Waiter;
    RoutineWait::Kind m_Wait = RoutineWait::Kind::Frame;
    std::int64_t m_WaitingSince = 0;
    double m_Deadline = 0;
    std::shared_ptr<RoutineTask> m_Awaited;

    bool m_Executing = false;
    bool m_Ended = false;
};

/// The scene's running routines, resumed in the order in which they were started.
class Routines {
public:
    explicit Routines(const Time& time) : m_Time(time) {}

    RoutineHandle Start(const Component& owner, std::string name, Routine routine);
    void Stop(const Component& owner, std::string_view name);
    void StopAll(const Component& owner);
    static void Stop(RoutineTask& task);

    void ResumeDue();
    void ResumeAtEndOfFrame();

private:
    bool IsDue(const RoutineTask& task) const;
    static void Resume(RoutineTask& task);

    const Time& m_Time;
    std::vector<std::shared_ptr<RoutineTask>> m_Tasks;
};

}  // namespace crownlane
