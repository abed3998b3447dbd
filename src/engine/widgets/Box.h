#pragma once

#include <limits>
#include <optional>

#include "engine/Geometry.h"

namespace crownlane {

inline constexpr float kUnlimited = std::numeric_limits<float>::max();

/// Indexes a `Vec2`. Layout runs left to right and top to bottom, so one piece of code serves both.
enum Axis { kHorizontal, kVertical };

/// A stretch of one axis, measured from a widget's middle.
struct Span {
    float m_Start = 0;
    float m_Length = 0;
};

/// The length that a widget asks for, and how far it can be squeezed.
struct Need {
    float m_Natural = 0;
    float m_Least = 0;
};

/// The rule for a width or a height.
struct Extent {
    enum class Kind { Fit, Fixed, Fill };

    static Extent Fixed(float length) { return {Kind::Fixed, length}; }
    static Extent Fill(float weight = 1) { return {Kind::Fill, weight}; }

    bool IsFixed() const { return m_Kind == Kind::Fixed; }
    bool IsFill() const { return m_Kind == Kind::Fill; }

    Kind m_Kind = Kind::Fit;
    /// The fixed length, or the weight with which it shares the spare room of a row or column.
    float m_Value = 0;
};

enum class Flow { Stack, Row, Column };

/// How a widget is sized and placed, and how it places its children. Alignments and anchors are fractions from the
/// upper left corner.
struct Box {
    Extent m_Extent[2];
    Vec2 m_Min{0};
    Vec2 m_Max{kUnlimited};
    Insets m_Margin;
    /// Takes it out of its parent's flow and pins it to that point of the parent's box.
    std::optional<Vec2> m_Anchor;
    /// Added to its place; y points up.
    Vec2 m_Offset{0};
    /// The part of the node's scale that the parent makes room for.
    float m_Zoom = 1;

    Flow m_Flow = Flow::Stack;
    Insets m_Padding;
    Vec2 m_Gap{0};
    Vec2 m_Align{0.5f};
};

inline float Before(const Insets& insets, Axis axis) { return axis == kHorizontal ? insets.m_Left : insets.m_Top; }
inline float Across(const Insets& insets, Axis axis) {
    return axis == kHorizontal ? insets.m_Left + insets.m_Right : insets.m_Top + insets.m_Bottom;
}

inline Rect Shrunk(const Rect& rect, const Insets& by) {
    return {rect.m_Min + Vec2(by.m_Left, by.m_Bottom), rect.m_Max - Vec2(by.m_Right, by.m_Top)};
}

}  // namespace crownlane
