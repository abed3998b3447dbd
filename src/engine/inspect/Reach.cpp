#include "engine/inspect/Reach.h"

#include "engine/draw/DrawList.h"
#include "engine/widgets/ScrollView.h"

namespace crownlane {
namespace {

/// Where in a box to try, as fractions: the middle first.
constexpr Vec2 kAims[] = {{0.5f, 0.5f}, {0.2f, 0.5f}, {0.8f, 0.5f}, {0.5f, 0.2f}, {0.5f, 0.8f}};

/// A widget that takes no input itself is tapped through a control around it or within it.
bool Reaches(const Widget* hit, const Widget& target) {
    if (hit == &target) return true;
    if (target.TakesInput()) return false;
    return !hit || hit->GetNode().IsWithin(target.GetNode()) || target.GetNode().IsWithin(hit->GetNode());
}

}  // namespace

bool IsOnScreen(const DrawItem& item) {
    return item.m_Opacity > 0 && !Shrunk(item.Pixels(), {-1, -1, -1, -1}).Intersection(item.m_Clip).IsEmpty();
}

bool IsInScrollView(const DrawItem& item) { return item.m_Widget->GetNode().Parent()->FindAbove<ScrollView>(); }

TapTarget FindReach(const DrawList& list, const DrawItem& item) {
    const Rect visible = item.Pixels().Intersection(item.m_Clip);
    if (visible.IsEmpty()) return {item.Pixels().Centre(), IsInScrollView(item) ? "scrolled out" : "off screen"};
    for (const Vec2 aim : kAims) {
        const Vec2 pixel = visible.m_Min + visible.Size() * aim;
        if (Reaches(list.Hit(pixel), *item.m_Widget)) return {pixel, ""};
    }
    const Widget* cover = list.Hit(visible.Centre());
    if (!cover) return {visible.Centre(), "off screen"};
    // A scroll view or a window that is full of buttons can still be dragged or wheeled through them.
    if (item.m_Widget->WantsDrag({1, 0}) || item.m_Widget->WantsDrag({0, 1}) || item.m_Widget->AsPanel()) {
        if (cover->GetNode().IsWithin(item.m_Widget->GetNode())) return {visible.Centre(), ""};
    }
    return {visible.Centre(), "covered by " + AddressOf(cover->GetNode())};
}

}  // namespace crownlane
