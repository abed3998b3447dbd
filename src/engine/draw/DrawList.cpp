/*
 * Flattens the node tree into a list of items in drawing order, the topmost last. The constructor
 * lays out the widgets, then walks the tree once for each view, handing map, clip, opacity, tint
 * and window down from parent to child. Hit and FirstUncovered then search the finished list from
 * its end.
 */
#include "engine/draw/DrawList.h"

#include <algorithm>

#include "engine/draw/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Panel.h"

namespace crownlane {
namespace {

// Stops at the first widget on each branch and leaves what is below to that widget's LayOut.
void LayOutBelow(const Node& node) {
    if (!node.IsActive()) return;
    if (Widget* widget = Widget::Of(node)) return widget->LayOut();
    if (!node.HasActiveChildren()) return;
    for (const auto& child : node.Children()) LayOutBelow(*child);
}

}  // namespace

Rect DrawItem::Pixels() const { return m_ToScreen.Apply(m_Drawable->Bounds()); }

// Needs an item with a widget, which Hit checks first. A modal panel covers every pixel, even
// outside its box, so it keeps input from what lies beneath.
bool DrawItem::Covers(Vec2 pixel) const {
    if (const Panel* panel = m_Widget->AsPanel(); panel && panel->IsModal()) return true;
    if (!m_Clip.Contains(pixel) || Pixels().IsEmpty()) return false;
    // A button that sinks under the finger keeps its whole area.
    return m_Widget->Bounds().Contains(m_ToScreen.Inverse().Apply(pixel) * m_Widget->LookScale());
}

DrawList::DrawList(Scene& scene) : m_Screen{{0, 0}, scene.ScreenSize()} {
    // Room for what a quiet screen shows, so that the list does not grow item by item in every frame.
    constexpr size_t kUsualItems = 64;
    m_Items.reserve(kUsualItems);
    LayOutBelow(scene.Root());
    for (const View& view : View::All(scene)) {
        const auto first = std::ssize(m_Items);
        Add(scene.Root(), {.m_ToScreen = view.m_ToScreen, .m_Clip = view.m_Pixels}, view);
        const auto byOrder = [](const DrawItem& a, const DrawItem& b) { return a.m_Order < b.m_Order; };
        // Sorts this view's items only, so views stay one after another. Being stable, it keeps
        // the tree's order within one window.
        std::stable_sort(m_Items.begin() + first, m_Items.end(), byOrder);
    }
}

// The item is taken by value, so changes made for this node reach its children but not its
// siblings.
void DrawList::Add(Node& node, DrawItem item, const View& view) {
    // A closed window's holder draws nothing and holds nothing shown.
    if (!node.IsActive() || (node.Drawables().empty() && !node.HasActiveChildren())) return;
    item.m_ToScreen = item.m_ToScreen * node.LocalTransform();
    item.m_Opacity *= node.Opacity();
    item.m_Layer = node.OwnLayer().value_or(item.m_Layer);
    Widget* widget = Widget::Of(node);
    if (widget) {
        if (const float scale = widget->LookScale(); scale != 1) {
            item.m_ToScreen = item.m_ToScreen * Affine::Place({0, 0}, 0, Vec2(scale));
        }
        item.m_Opacity *= widget->LookOpacity();
        item.m_Tint = item.m_Tint * widget->LookTint();
        // One unchecked widget unchecks everything below it.
        item.m_IsChecked &= widget->IsChecked();
        if (Panel* panel = widget->AsPanel(); panel && panel->OwnOrder()) {
            item.m_Window = panel;
            // Children inherit the order, so a window moves through the sort together with its
            // contents.
            item.m_Order = panel->Order();
        }
    }

    const auto list = [&](Drawable& drawable, bool isOverlay) {
        // The layer is tested for each item, not for the whole branch, as a child may have a layer
        // of its own that the view does see.
        if (!view.Sees(item.m_Layer)) return;
        DrawItem& listed = m_Items.emplace_back(item);
        listed.m_Drawable = &drawable;
        listed.m_Widget = drawable.AsWidget();
        listed.m_IsOverlay = isOverlay;
    };
    for (Drawable* drawable : node.Drawables()) list(*drawable, false);
    const std::optional<Rect> clip = widget ? widget->Clip() : std::nullopt;
    if (clip) {
        DrawItem inside = item;
        // The clip narrows with each level and binds the children alone; the node's own drawables
        // keep the outer one.
        inside.m_Clip = item.m_Clip.Intersection(item.m_ToScreen.Apply(*clip));
        AddChildren(node, inside, view);
        // The widget is listed a second time, after its children, to draw over them. Hit and
        // FirstUncovered pass over this overlay.
        list(*widget, true);
    } else {
        AddChildren(node, item, view);
    }
}

void DrawList::AddChildren(const Node& node, const DrawItem& inherited, const View& view) {
    if (!node.HasActiveChildren()) return;
    const auto& children = node.Children();
    const auto byDepth = [](const auto& a, const auto& b) { return a->Depth() < b->Depth(); };
    // Children already in order, equal depths included, need no sorted copy. The node's own list
    // is never reordered.
    if (std::is_sorted(children.begin(), children.end(), byDepth)) {
        for (const auto& child : children) Add(*child, inherited, view);
        return;
    }
    std::vector<Node*> sorted;
    for (const auto& child : children) sorted.push_back(child.get());
    std::stable_sort(sorted.begin(), sorted.end(), byDepth);
    for (Node* child : sorted) Add(*child, inherited, view);
}

// Finds the topmost opaque panel that fills the screen; the items before it are hidden. The result
// is 0 when there is none, so that drawing starts from the first item.
size_t DrawList::FirstUncovered() const {
    // One pixel of slack at each edge: on a width of 1280, a panel from 0.5 to 1279.5 still counts
    // as filling it.
    const Rect screen = Shrunk(m_Screen, {1, 1, 1, 1});
    for (size_t index = m_Items.size(); index-- > 0;) {
        const DrawItem& item = m_Items[index];
        const Panel* panel = item.m_Widget && !item.m_IsOverlay ? item.m_Widget->AsPanel() : nullptr;
        if (!panel || !panel->IsOpaque() || item.m_Opacity < 1) continue;
        if (item.Pixels().Intersection(item.m_Clip).Intersection(screen) == screen) return index;
    }
    return 0;
}

Widget* DrawList::Hit(Vec2 pixel) const {
    for (auto item = m_Items.rbegin(); item != m_Items.rend(); ++item) {
        Widget* widget = item->m_Widget;
        if (widget && !item->m_IsOverlay && widget->TakesInput() && item->Covers(pixel)) return widget;
    }
    return nullptr;
}

}  // namespace crownlane
