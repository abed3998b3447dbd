#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/Tween.h"

namespace crownlane {

/// The loop modes by their scene names: "loop", "pingPong", and "none" or anything else for one run.
Repeat LoopMode(std::string_view name);
/// The easings by their scene names, such as "linear" or "easeInOutSine"; an unknown one is linear.
Ease EaseByName(std::string_view name);

/// Tweens of the scene components, on top of the engine's. Each sends its completion to the node by name.
namespace MotionTween {

enum class Property { Position, Scale };

struct Options {
    float m_Time = 1;
    float m_Delay = 0;
    Ease m_Ease = Ease::Linear;
    Repeat m_Repeat = Repeat::Once;
    /// Sent to the node with `Node::Send` when the first run begins and when a single run ends.
    std::string m_OnStart;
    std::string m_OnComplete;
};

/// Knocks the property by `amount` and lets it swing back to where it was, dying down.
void Punch(Node& node, Property property, Vec2 amount, const Options& options);
/// Turns the node back and forth by up to `degrees`, dying down, and leaves it as it was.
void ShakeRotation(Node& node, float degrees, const Options& options);
void MoveTo(Node& node, Vec2 position, const Options& options);
/// Along the points at an even speed; `orient` turns the node to face its way.
void MoveAlong(Node& node, std::vector<Vec2> points, bool orient, const Options& options);

}  // namespace MotionTween
}  // namespace crownlane
