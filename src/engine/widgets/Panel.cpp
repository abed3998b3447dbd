/*
 * Finds a panel's rank among the others by asking its ancestors, and fills the screen with the
 * dimming colour before the panel itself is drawn, so that the colour lies beneath it.
 */
#include "engine/widgets/Panel.h"

#include "engine/ports/Canvas.h"
#include "engine/scene/Scene.h"

namespace crownlane {
namespace {

constexpr Color kDimmingColor = Color::Rgb(0x0b0d24);

}  // namespace

int Panel::Order() const {
    if (m_Order) return *m_Order;
    const Node* parent = GetNode().Parent();
    const Panel* above = parent ? parent->FindAbove<Panel>() : nullptr;
    return above ? above->Order() : 0;
}

void Panel::Draw(const DrawContext& context) {
    if (Dims()) {
        const Rect screen{{0, 0}, GetScene().ScreenSize()};
        // Takes a default transform instead of the context's, as the rectangle is already in
        // screen units.
        context.m_Canvas.FillRect(screen, Affine{}, kDimmingColor.Faded(m_Dimming * context.m_Opacity));
    }
    Widget::Draw(context);
}

std::optional<Rect> Panel::Clip() const { return m_Clips ? std::optional(Bounds()) : std::nullopt; }

}  // namespace crownlane
