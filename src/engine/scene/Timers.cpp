/*
 * Keeps delayed calls until their deadline; an empty node marks a timer as cancelled, fired or
 * orphaned, and RunDue erases those after its loop.
 */
#include "engine/scene/Timers.h"

#include "engine/scene/Time.h"

namespace crownlane {

void Timers::Add(Node& node, const Component* owner, std::string name, double deadline, std::function<void()> action) {
    m_Timers.push_back({&node, owner, std::move(name), deadline, std::move(action)});
}

void Timers::Cancel(const Component* owner, std::string_view name) {
    for (Timer& timer : m_Timers) {
        if (timer.m_Owner == owner && timer.m_Name == name) timer.m_Node = {};
    }
}

void Timers::RunDue(double now) {
    for (size_t i = 0, count = m_Timers.size(); i < count; ++i) {
        if (!m_Timers[i].m_Node || now + kTimeSlack < m_Timers[i].m_Deadline) continue;
        m_Timers[i].m_Node = {};
        // The action is moved out before it runs, since it may add timers and so reallocate the
        // list.
        std::exchange(m_Timers[i].m_Action, {})();
    }
    std::erase_if(m_Timers, [](const Timer& timer) { return !timer.m_Node; });
}

}  // namespace crownlane
