/*
 * Works out how the scene maps to pixels, afresh at each call. Enabled cameras stand in the
 * renderer's list, and VisitViews turns each into a View. View::All gathers these for drawing,
 * while View::Of picks the one through which a single layer is seen.
 */
#include "engine/draw/Camera.h"

#include <algorithm>
#include <optional>

#include "engine/scene/Scene.h"

namespace crownlane {
namespace {

View LookAt(Vec2 centre, float size, const Rect& pixels, Vec2 screenSize) {
    // The smaller ratio lets the whole design area fit: 1600 x 720 pixels at size 1 give min(1.25,
    // 1) = 1, and the spare width shows more of the scene. The y scale is negative because pixels
    // count downwards.
    const float scale = std::min(screenSize.x / kDesignWidth, screenSize.y / kDesignHeight) / size;
    return {pixels, {{scale, 0}, {0, -scale}, pixels.Centre() - centre * Vec2(scale, -scale)}};
}

/// Each camera's view in the order of the cameras, then the plain view of the interface layers that none of them sees.
template <class Visit>
void VisitViews(const Scene& scene, const Visit& visit) {
    View plain = View::Plain(scene.ScreenSize());
    for (const Camera* camera : scene.GetRenderer().Cameras()) {
        const View view = camera->GetView();
        // What is left at the end is the interface layers that no camera took.
        plain.m_Layers &= ~view.m_Layers;
        visit(view);
    }
    if (plain.m_Layers != 0) visit(plain);
}

}  // namespace

View View::Plain(Vec2 screenSize) {
    View view = LookAt({0, 0}, 1, {{0, 0}, screenSize}, screenSize);
    view.m_Layers = Camera::kInterfaceLayers;
    return view;
}

std::vector<View> View::All(const Scene& scene) {
    std::vector<View> views;
    VisitViews(scene, [&](const View& view) { views.push_back(view); });
    // Equal orders must stay as visited, because Of settles ties the same way with its >=.
    if (views.size() > 1) std::ranges::stable_sort(views, {}, &View::m_Order);
    return views;
}

// The last of `All` that sees the layer, found without making the list, as each widget's layout asks.
View View::Of(const Scene& scene, Layer layer) {
    std::optional<View> last;
    VisitViews(scene, [&](const View& view) {
        if (view.Sees(layer) && (!last || view.m_Order >= last->m_Order)) last = view;
    });
    return last.value_or(Plain(scene.ScreenSize()));
}

void Camera::SetLayers(std::initializer_list<Layer> layers) {
    m_Layers = 0;
    for (const Layer layer : layers) m_Layers |= 1u << static_cast<int>(layer);
}

View Camera::GetView() const {
    const Vec2 screen = GetScene().ScreenSize();
    // The viewport counts up from the bottom and pixels down from the top, so the edges swap:
    // 0.5..1 becomes the upper half, 0..0.5.
    const Rect pixels{Vec2(m_Viewport.m_Min.x, 1 - m_Viewport.m_Max.y) * screen,
                      Vec2(m_Viewport.m_Max.x, 1 - m_Viewport.m_Min.y) * screen};
    View view = LookAt(GetNode().WorldPosition(), m_Size, pixels, screen);
    view.m_Layers = m_Layers;
    view.m_Order = m_Order;
    return view;
}

Rect Camera::VisibleArea() const { return Rect::Around(GetNode().WorldPosition(), GetView().VisibleSize()); }

// A camera enabled again goes to the end of the list, and so is drawn later among those of equal
// order.
void Camera::OnEnable() { GetScene().GetRenderer().m_Cameras.push_back(this); }

void Camera::OnDisable() { std::erase(GetScene().GetRenderer().m_Cameras, this); }

Affine ToScreen(const Node& node) {
    return View::Of(node.GetScene(), node.GetLayer()).m_ToScreen * node.WorldTransform();
}

}  // namespace crownlane
