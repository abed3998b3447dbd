#pragma once

#include <deque>
#include <functional>

#include "engine/scene/Node.h"
#include "engine/scene/Tween.h"

namespace crownlane {

/// The scene's running tweens.
class Tweens {
public:
    /// `step` is given the eased fraction, which is exactly 1 at the end.
    void Add(Node& node, std::function<void(float)> step, TweenOptions options);
    void StopAll(const Node& node);
    void Advance(const Time& time);
    /// Whether something shown is in a real-time tween that will end, such as a window's entry.
    bool IsAnyEndingInRealTime() const;

private:
    struct Running {
        Weak<Node> m_Node;
        std::function<void(float)> m_Step;
        TweenOptions m_Options;
        double m_Elapsed = 0;
    };

    static void Advance(Running& tween, float seconds);

    /// A deque, so that a step can add tweens while its own entry is in use.
    std::deque<Running> m_Running;
};

}  // namespace crownlane
