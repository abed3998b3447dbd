#pragma once

#include <functional>

#include "engine/Geometry.h"
#include "engine/scene/Ease.h"

namespace crownlane {

class Drawable;
class Node;

enum class Repeat { Once, Loop, PingPong };

struct TweenOptions {
    float m_Time = 0;
    Ease m_Ease = Ease::Linear;
    float m_Delay = 0;
    Repeat m_Repeat = Repeat::Once;
    /// Runs through pauses, and ignores the game's speed.
    bool m_RealTime = false;
    /// Called after the last step; never for one that repeats or is stopped.
    std::function<void()> m_OnComplete;
};

/// A tween belongs to a node and stands still while that is hidden. Those without a `from` start from the value that
/// they find when their delay is over.
namespace Tween {

void Value(Node& node, float from, float to, std::function<void(float)> apply, TweenOptions options);
void MoveTo(Node& node, Vec2 position, TweenOptions options);
void MoveX(Node& node, float x, TweenOptions options);
void MoveY(Node& node, float y, TweenOptions options);
void ScaleTo(Node& node, Vec2 scale, TweenOptions options);
void RotateTo(Node& node, float degrees, TweenOptions options);
void FadeTo(Node& node, float opacity, TweenOptions options);
void ColorTo(Drawable& drawable, Color color, TweenOptions options);

/// Leaves every value where it is.
void StopAll(Node& node);

}  // namespace Tween
}  // namespace crownlane
