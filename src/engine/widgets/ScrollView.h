#pragma once

#include "engine/widgets/Panel.h"

namespace crownlane {

/// A panel whose children are dragged, flung and wheeled past its box.
class ScrollView : public Panel {
public:
    enum class Direction { Vertical, Horizontal, Both };

    /// Also makes it a column, a row or a stack that starts at the top or the left.
    void SetDirection(Direction direction);
    bool Scrolls(Axis axis) const;
    void SetThumb(std::string_view sprite) { m_Thumb = SpriteRef(sprite); }

    /// How far it is scrolled, rightwards and downwards. What is set is brought within range at the next layout.
    Vec2 Offset() const { return m_Offset; }
    void SetOffset(Vec2 offset);
    void ScrollToStart() { SetOffset(Vec2(0)); }
    void ScrollToEnd() { SetOffset(Vec2(kUnlimited)); }
    /// Scrolls just far enough to show that widget below it.
    void Reveal(Widget& widget);

    std::optional<Rect> Clip() const override;
    void DrawOver(const DrawContext& context) override;
    std::vector<const SpriteRef*> Sprites() const override { return {&Background(), &m_Thumb}; }
    bool TakesInput() const override { return true; }
    bool WantsDrag(Vec2 moved) const override;
    void OnPointerDown(const Pointer&) override;
    void OnPointerMove(const Pointer& pointer) override;
    void OnPointerUp(bool) override { m_IsHeld = false; }
    bool OnWheel(const Pointer&, float notches) override;
    /// Whether it still moves fast from a fling, so that a press should catch it rather than what it shows.
    bool IsGliding() const;

protected:
    std::unique_ptr<Component> Copy() const override { return std::make_unique<ScrollView>(*this); }
    void Update() override;
    void OnDisable() override { m_Velocity = Vec2(0); }
    Need MeasureContent(Axis axis) override;
    void ArrangeContent(Axis axis, Span room) override;
    /// Notes the content's length, and returns the span that it takes at the present offset.
    Span Scrolled(Axis axis, Span room, float contentLength);

private:
    void ScrollBy(Vec2 distance);

    Direction m_Direction = Direction::Vertical;
    SpriteRef m_Thumb;
    Vec2 m_Offset{0};
    Vec2 m_Range{0};
    Vec2 m_Velocity{0};
    Vec2 m_DraggedThisFrame{0};
    bool m_IsHeld = false;
};

}  // namespace crownlane
