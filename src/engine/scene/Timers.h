#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace crownlane {

/// The scene's delayed calls. One whose node has been destroyed is dropped.
class Timers {
public:
    void Add(Node& node, const Component* owner, std::string name, double deadline, std::function<void()> action);
    void Cancel(const Component* owner, std::string_view name);
    void RunDue(double now);

private:
    struct Timer {
        Weak<Node> m_Node;
        const Component* m_Owner;
        std::string m_Name;
        double m_Deadline;
        std::function<void()> m_Action;
    };

    std::vector<Timer> m_Timers;
};

}  // namespace crownlane
