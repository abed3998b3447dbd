#pragma once

#include <glm/vec2.hpp>

#include <cstdint>

namespace crownlane {

using Vec2 = glm::vec2;

/// The size that layouts are written for. In the scene y points up and the origin is the middle of the screen.
inline constexpr float kDesignWidth = 1280;
inline constexpr float kDesignHeight = 720;

struct Rect {
    Vec2 m_Min{0};
    Vec2 m_Max{0};

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }

    Vec2 Size() const { return m_Max - m_Min; }
    Vec2 Centre() const { return (m_Min + m_Max) * 0.5f; }
    bool IsEmpty() const { return m_Max.x <= m_Min.x || m_Max.y <= m_Min.y; }
    bool Contains(Vec2 point) const;
    Rect Intersection(const Rect& other) const;
    Rect Union(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

struct Insets {
    float m_Left = 0;
    float m_Top = 0;
    float m_Right = 0;
    float m_Bottom = 0;

    bool operator==(const Insets&) const = default;
};

/// A map of the plane, given by where it sends the two axes and the origin.
struct Affine {
    Vec2 m_X{1, 0};
    Vec2 m_Y{0, 1};
    Vec2 m_Origin{0};

    /// Scales, then turns counter-clockwise, then moves.
    static Affine Place(Vec2 position, float degrees, Vec2 scale);

    Vec2 Apply(Vec2 point) const { return m_X * point.x + m_Y * point.y + m_Origin; }
    /// The smallest upright rectangle around the image of `rect`.
    Rect Apply(const Rect& rect) const;
    /// The identity when the map is flat and so has no inverse.
    Affine Inverse() const;
    /// Applies `inner` first.
    Affine operator*(const Affine& inner) const;
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    static constexpr Color Rgb(std::uint32_t rgb) {
        return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb)};
    }
    static Color Mix(Color from, Color to, float fraction);

    Color Faded(float opacity) const;
    Color operator*(Color tint) const;
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kGrey{128, 128, 128};

}  // namespace crownlane
