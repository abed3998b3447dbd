#pragma once

#include <optional>

#include "engine/Geometry.h"

namespace crownlane {

struct Picture;
struct TextBlock;

enum class Blend { Normal, Add, Silhouette };

struct PictureDraw {
    const Picture& m_Picture;
    /// Where the whole picture goes, in a space whose y points up. A sliced picture keeps its borders' size there.
    Rect m_Box;
    Affine m_ToScreen;
    /// Multiplies the picture; with `Blend::Silhouette` it replaces all but the picture's shape.
    Color m_Tint;
    Blend m_Blend = Blend::Normal;
    /// The part of the box that is drawn, as fractions from its lower left corner.
    Rect m_Shown{{0, 0}, {1, 1}};
    /// It will come back in later frames just as it is, as the parts of a figure that stands and breathes do: what is
    /// made of it may be kept for then.
    bool m_Recurs = false;
};

/// Where a frame is drawn. Screen space is in pixels from the upper left corner, y pointing down.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void Clear(Color color) = 0;
    virtual void SetClip(const std::optional<Rect>& pixels) = 0;

    virtual void FillRect(const Rect& box, const Affine& toScreen, Color color) = 0;
    virtual void DrawPicture(const PictureDraw& draw) = 0;
    /// Draws the text with the upper left corner of its measured size at `topLeft`.
    virtual void DrawText(const TextBlock& text, Vec2 topLeft, const Affine& toScreen, Color tint) = 0;

    /// What is drawn from here until `Blur` is only seen blurred, so it may be drawn at a fraction of the frame's size.
    virtual void BeginBlur() = 0;
    /// Blurs what was drawn since `BeginBlur`, keeps the result, and draws it over the whole frame.
    virtual void Blur() = 0;
    /// Draws the result of the last `Blur` again; false when there is none for the present size.
    virtual bool RepeatBlur() = 0;
    /// Whether pictures that earlier frames put off are still being made, as while a window fills in.
    virtual bool IsCatchingUp() const = 0;
};

}  // namespace crownlane
