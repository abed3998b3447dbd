/*
 * Builds each tween as a step function that reads a start value, mixes it with the target by the
 * given fraction and writes the result. The public functions differ only in what they read and
 * write; all of them hand their step to the scene's Tweens through Towards.
 */
#include "engine/scene/Tween.h"

#include "engine/draw/Drawable.h"
#include "engine/scene/Scene.h"

namespace crownlane::Tween {
namespace {

template <class T>
T Mix(T from, T to, float fraction) {
    if constexpr (std::is_same_v<T, Color>) {
        return Color::Mix(from, to, fraction);
    } else {
        // From 10 to 20, a fraction of 0.25 gives 12.5. At 1 the target is returned itself, so
        // that rounding cannot leave the value just beside it.
        return fraction == 1 ? to : from + (to - from) * fraction;
    }
}

template <class T, class Get, class Set>
void Towards(Node& node, T to, Get get, Set set, TweenOptions options) {
    auto step = [to, get, set, from = std::optional<T>()](float fraction) mutable {
        // The start is read at the first step, not when the tween is added, so changes made in
        // between count. It is then kept for all later steps.
        if (!from) from = get();
        set(Mix(*from, to, fraction));
    };
    node.GetScene().GetTweens().Add(node, std::move(step), std::move(options));
}

template <class Target, class T>
void Property(Node& node, Target& target, T (Target::*get)() const, void (Target::*set)(T), T to,
              TweenOptions options) {
    Towards(node, to, std::bind_front(get, &target), std::bind_front(set, &target), std::move(options));
}

}  // namespace

void Value(Node& node, float from, float to, std::function<void(float)> apply, TweenOptions options) {
    // Here the start is fixed by the caller, as there is no property to read it from.
    const auto start = [from] { return from; };
    Towards(node, to, start, std::move(apply), std::move(options));
}

void MoveTo(Node& node, Vec2 position, TweenOptions options) {
    Property(node, node, &Node::Position, &Node::SetPosition, position, std::move(options));
}

void MoveX(Node& node, float x, TweenOptions options) {
    // Only x is written, so y can be moved at the same time by something else, which MoveTo would
    // overwrite.
    const auto start = [&node] { return node.Position().x; };
    Towards(node, x, start, std::bind_front(&Node::SetX, &node), std::move(options));
}

void MoveY(Node& node, float y, TweenOptions options) {
    const auto start = [&node] { return node.Position().y; };
    Towards(node, y, start, std::bind_front(&Node::SetY, &node), std::move(options));
}

void ScaleTo(Node& node, Vec2 scale, TweenOptions options) {
    // SetScale also has an overload for a single float; naming Vec2 picks the one that takes both
    // axes.
    Property<Node, Vec2>(node, node, &Node::Scale, &Node::SetScale, scale, std::move(options));
}

void RotateTo(Node& node, float degrees, TweenOptions options) {
    Property(node, node, &Node::Rotation, &Node::SetRotation, degrees, std::move(options));
}

void FadeTo(Node& node, float opacity, TweenOptions options) {
    Property(node, node, &Node::Opacity, &Node::SetOpacity, opacity, std::move(options));
}

void ColorTo(Drawable& drawable, Color color, TweenOptions options) {
    Property(drawable.GetNode(), drawable, &Drawable::GetColor, &Drawable::SetColor, color, std::move(options));
}

void StopAll(Node& node) { node.GetScene().GetTweens().StopAll(node); }

}  // namespace crownlane::Tween
