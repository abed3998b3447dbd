#pragma once

#include <span>
#include <vector>

#include "engine/draw/Drawable.h"
#include "engine/widgets/Box.h"
#include "engine/widgets/SpriteRef.h"

namespace crownlane {

class Panel;
struct InputEvent;

/// The pointer, in the space of the widget that is told of it.
struct Pointer {
    Vec2 m_Position{0};
    Vec2 m_Delta{0};
};

/// A box centred on its node's origin, with an optional background, that places the widgets below it. A node has at
/// most one. Layout happens before drawing and hit-testing, so code only changes things and never re-flows them.
class Widget : public Drawable {
public:
    static Widget* Of(const Node& node);

    Box& GetBox() { return m_Box; }
    const Box& GetBox() const { return m_Box; }
    void SetWidth(float width) { m_Box.m_Extent[kHorizontal] = Extent::Fixed(width); }
    void SetHeight(float height) { m_Box.m_Extent[kVertical] = Extent::Fixed(height); }
    void SetSize(Vec2 size);
    /// As of the last layout. Call `LayOut` first to read it, or the node's world position, from game code.
    Vec2 Size() const { return m_Size; }
    Rect Bounds() const override { return Rect::Around({0, 0}, m_Size); }
    /// Lays out the whole tree of widgets that this one belongs to, now.
    void LayOut();

    /// The widget's colour tints it.
    void SetBackground(std::string_view sprite) { m_Background = SpriteRef(sprite); }
    const SpriteRef& Background() const { return m_Background; }
    /// Keeps presses from what lies under it.
    void SetBlocksInput(bool blocks) { m_BlocksInput = blocks; }
    /// Scenery and moving things turn this off: they, and all below them, may overlap, be small or leave the screen.
    void SetChecked(bool checked) { m_Checked = checked; }
    bool IsChecked() const { return m_Checked; }

    /// A layout calls this once it has built the children.
    virtual void OnChildrenBuilt() {}

    // Drawing.
    void Draw(const DrawContext& context) override;
    /// After the children, for widgets that clip them.
    virtual void DrawOver(const DrawContext&) {}
    /// The part of its space to which it confines its children.
    virtual std::optional<Rect> Clip() const { return std::nullopt; }
    /// What its state does to its own look and that of its children, without touching the node.
    virtual float LookScale() const { return 1; }
    virtual float LookOpacity() const { return 1; }
    /// Multiplies the colours of the widget and of all below it.
    virtual Color LookTint() const { return kWhite; }
    /// Every picture that it may draw.
    virtual std::vector<const SpriteRef*> Sprites() const { return {&m_Background}; }
    Widget* AsWidget() final { return this; }
    virtual Panel* AsPanel() { return nullptr; }

    // Input, as the scene's router hands it out.
    virtual bool TakesInput() const { return m_BlocksInput; }
    /// Whether a press that has moved this far, on it or on a widget below it, becomes its own drag.
    virtual bool WantsDrag(Vec2) const { return false; }
    virtual void OnPointerDown(const Pointer&) {}
    virtual void OnPointerMove(const Pointer&) {}
    /// `tapped` is false when the press was dragged, cancelled, or let go elsewhere.
    virtual void OnPointerUp(bool /*tapped*/) {}
    /// False passes the wheel to the widget above.
    virtual bool OnWheel(const Pointer&, float /*notches*/) { return false; }
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnKeyboard(const InputEvent&) {}

    // Layout: widths are measured and placed for the whole tree, and then heights.
    void Measure(Axis axis);
    /// With its margins.
    Need GetNeed(Axis axis) const { return m_Need[axis]; }
    /// Sizes it within `room`, a span of the parent's space, and places its children.
    void Place(Axis axis, Span room, float align);

protected:
    std::unique_ptr<Component> Copy() const override { return std::make_unique<Widget>(*this); }

    /// Both are without the padding.
    virtual Need MeasureContent(Axis axis);
    virtual void ArrangeContent(Axis axis, Span room);
    /// The active children in the flow. Valid only during layout.
    std::span<Widget*> Items() { return m_Items; }
    Rect ContentBounds() const { return Shrunk(Bounds(), m_Box.m_Padding); }

private:
    void CollectItems(const Node& node);
    bool FlowsAlong(Axis axis) const;
    void ArrangeInLine(Axis axis, Span room);

    Box m_Box;
    SpriteRef m_Background;
    bool m_BlocksInput = false;
    bool m_Checked = true;
    Vec2 m_Size{0};
    Need m_Need[2];
    std::vector<Widget*> m_Items;
    std::vector<Widget*> m_Anchored;
};

}  // namespace crownlane
