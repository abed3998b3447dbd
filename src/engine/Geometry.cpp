/*
 * Does the arithmetic of rectangles, plane maps and colours on plain values, with no shared state.
 * Drawing chains the maps from a node up to the screen and sends boxes through them.
 */
#include "engine/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/Numbers.h"

namespace crownlane {
namespace {

Vec2 Least(Vec2 a, Vec2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
Vec2 Greatest(Vec2 a, Vec2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }
// The clamp keeps the narrowing to a byte from wrapping round.
std::uint8_t Channel(float value) { return static_cast<std::uint8_t>(std::clamp(ToInt(value + 0.5f), 0, 255)); }

}  // namespace

bool Rect::Contains(Vec2 point) const {
    return point.x >= m_Min.x && point.x <= m_Max.x && point.y >= m_Min.y && point.y <= m_Max.y;
}

// Rectangles that lie apart give a minimum beyond the maximum, as 0..10 and 20..30 give 20..10,
// which IsEmpty reports.
Rect Rect::Intersection(const Rect& other) const { return {Greatest(m_Min, other.m_Min), Least(m_Max, other.m_Max)}; }

// An empty rectangle is not neutral here: a default one pulls the origin into the result.
Rect Rect::Union(const Rect& other) const { return {Least(m_Min, other.m_Min), Greatest(m_Max, other.m_Max)}; }

Affine Affine::Place(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Rect Affine::Apply(const Rect& rect) const {
    const Vec2 size = rect.Size();
    // Absolute values keep the size positive when the map flips or turns: 4 x 2 turned by 90
    // degrees becomes 2 x 4.
    const Vec2 extent(std::abs(m_X.x) * size.x + std::abs(m_Y.x) * size.y,
                      std::abs(m_X.y) * size.x + std::abs(m_Y.y) * size.y);
    return Rect::Around(Apply(rect.Centre()), extent);
}

Affine Affine::Inverse() const {
    const float determinant = m_X.x * m_Y.y - m_Y.x * m_X.y;
    if (determinant == 0) return {};
    Affine inverse{Vec2(m_Y.y, -m_X.y) / determinant, Vec2(-m_Y.x, m_X.x) / determinant};
    // The inverse's own origin is still zero here, so Apply uses its axes alone.
    inverse.m_Origin = -inverse.Apply(m_Origin);
    return inverse;
}

Affine Affine::operator*(const Affine& inner) const {
    return {m_X * inner.m_X.x + m_Y * inner.m_X.y, m_X * inner.m_Y.x + m_Y * inner.m_Y.y, Apply(inner.m_Origin)};
}

Color Color::Mix(Color from, Color to, float fraction) {
    // A fraction outside 0..1 runs past the ends and is clamped: 100 to 200 at 2 gives 300, hence
    // 255.
    const auto mix = [fraction](float a, float b) { return Channel(a + (b - a) * fraction); };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

Color Color::Faded(float opacity) const { return {r, g, b, Channel(a * opacity)}; }

Color Color::operator*(Color tint) const {
    // White leaves a colour as it is, and other products round down: 128 by 128 gives 64.
    const auto times = [](int x, int y) { return static_cast<std::uint8_t>(x * y / 255); };
    return {times(r, tint.r), times(g, tint.g), times(b, tint.b), times(a, tint.a)};
}

}  // namespace crownlane
