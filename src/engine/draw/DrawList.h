#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace crownlane {

class Panel;
class Widget;
struct View;

/// One drawable as it lies on the screen.
struct DrawItem {
    Rect Pixels() const;
    /// Whether a press at that pixel falls on it.
    bool Covers(Vec2 pixel) const;

    Drawable* m_Drawable = nullptr;
    /// Null for a figure or an effect.
    Widget* m_Widget = nullptr;
    /// The nearest panel at or above it that has an order of its own.
    Panel* m_Window = nullptr;
    Affine m_ToScreen;
    Rect m_Clip;
    float m_Opacity = 1;
    Color m_Tint = kWhite;
    int m_Order = 0;
    Layer m_Layer = Layer::UI;
    /// A widget that clips is listed a second time, after its children.
    bool m_IsOverlay = false;
    bool m_IsChecked = true;
};

/// All that is shown, freshly laid out, from the bottom to the top. It holds until the scene changes.
class DrawList {
public:
    explicit DrawList(Scene& scene);

    const std::vector<DrawItem>& Items() const { return m_Items; }
    /// The first item that no opaque panel hides.
    size_t FirstUncovered() const;
    /// The widget that would take a press at that pixel, or null.
    Widget* Hit(Vec2 pixel) const;

private:
    void Add(Node& node, DrawItem inherited, const View& view);
    void AddChildren(const Node& node, const DrawItem& inherited, const View& view);

    Rect m_Screen;
    std::vector<DrawItem> m_Items;
};

}  // namespace crownlane
