/*
 * Turns pointer positions and wheel notches into a gauge value. Player input passes through
 * Slide(), which sets the value and calls the listeners only if it really changed; with steps,
 * SetValue() snaps by converting to a count and back.
 */
#include "engine/widgets/Slider.h"

#include <algorithm>
#include <cmath>

namespace crownlane {
namespace {

/// The track's share of the height; the knob has all of it.
constexpr float kTrackShare = 0.55f;
constexpr double kFreeWheelStep = 0.05;

}  // namespace

void Slider::SetSteps(int steps) {
    // Read under the old number of steps, so the choice survives: count 3 of 5 stays 3 when there
    // are 9, while the value goes from 0.5 to 0.25.
    const int count = Count();
    m_Steps = std::max(steps, 0);
    if (m_Steps > 0) SetCount(count);
}

int Slider::Count() const { return m_Steps > 1 ? 1 + static_cast<int>(std::lround(Value() * (m_Steps - 1))) : 1; }

void Slider::SetCount(int count) { Gauge::SetValue(m_Steps > 1 ? (count - 1.0) / (m_Steps - 1) : 1); }

void Slider::SetValue(double value) {
    Gauge::SetValue(value);
    if (m_Steps > 0) SetCount(Count());
}

void Slider::Slide(double value) {
    const double before = Value();
    SetValue(value);
    if (Value() == before) return;
    // Walks a copy, so that an action may add listeners.
    for (const auto& action : std::vector(m_OnChange)) action();
}

// The knob is as wide as the slider is high, so its centre covers only the difference. The minimum
// of 1 keeps the division by it valid.
float Slider::Travel() const { return std::max(Size().x - Size().y, 1.0f); }

void Slider::OnPointerMove(const Pointer& pointer) { Slide(pointer.m_Position.x / Travel() + 0.5); }

bool Slider::OnWheel(const Pointer&, float notches) {
    const double step = m_Steps > 1 ? 1.0 / (m_Steps - 1) : kFreeWheelStep;
    // Part of a notch counts as a whole one, in its own direction.
    Slide(Value() + step * std::copysign(std::ceil(std::abs(notches)), notches));
    return true;
}

std::vector<const SpriteRef*> Slider::Sprites() const {
    std::vector<const SpriteRef*> sprites = Gauge::Sprites();
    sprites.push_back(&m_Knob);
    return sprites;
}

void Slider::Draw(const DrawContext& context) {
    const float height = Size().y;
    DrawTrack(context, Rect::Around({0, 0}, {Travel() + height * kTrackShare, height * kTrackShare}));
    m_Knob.Draw(context, Rect::Around({static_cast<float>(Value() - 0.5) * Travel(), 0}, Vec2(height)), kWhite);
}

}  // namespace crownlane
