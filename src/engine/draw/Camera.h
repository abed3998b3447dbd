#pragma once

#include <initializer_list>

#include "engine/scene/Node.h"

namespace crownlane {

/// What one camera shows, and where on the screen.
struct View {
    /// The view that a camera at the origin with all its defaults has.
    static View Plain(Vec2 screenSize);
    /// Through the last camera that sees the layer. The interface needs none: it then gets the plain view.
    static View Of(const Scene& scene, Layer layer);
    /// All that are drawn, in that order.
    static std::vector<View> All(const Scene& scene);

    bool Sees(Layer layer) const { return (m_Layers >> static_cast<int>(layer)) & 1; }
    Vec2 VisibleSize() const { return m_Pixels.Size() / m_ToScreen.m_X.x; }

    Rect m_Pixels;
    Affine m_ToScreen;
    unsigned m_Layers = 0;
    int m_Order = 0;
};

/// Shows some layers, centred on its node, for as long as that is shown.
class Camera : public Component {
public:
    /// At first it sees the two layers of the interface.
    void SetLayers(std::initializer_list<Layer> layers);
    /// Cameras draw by rising order. The interface, when it has no camera, is drawn after those of order 0.
    void SetOrder(int order) { m_Order = order; }
    /// Fractions of the screen from its lower left corner.
    const Rect& Viewport() const { return m_Viewport; }
    void SetViewport(const Rect& fractions) { m_Viewport = fractions; }
    /// At 1 the whole screen would show at least 1280 x 720 units, at 2 twice that. A viewport crops, and never scales.
    float Size() const { return m_Size; }
    void SetSize(float size) { m_Size = size; }

    View GetView() const;
    /// In world units.
    Rect VisibleArea() const;
    Vec2 WorldToScreen(Vec2 world) const { return GetView().m_ToScreen.Apply(world); }
    Vec2 ScreenToWorld(Vec2 pixels) const { return GetView().m_ToScreen.Inverse().Apply(pixels); }

protected:
    std::unique_ptr<Component> Copy() const override { return std::make_unique<Camera>(*this); }
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct View;

    static constexpr unsigned kInterfaceLayers =
        1 << static_cast<int>(Layer::UI) | 1 << static_cast<int>(Layer::UI_Blur);

    Rect m_Viewport{{0, 0}, {1, 1}};
    float m_Size = 1;
    unsigned m_Layers = kInterfaceLayers;
    int m_Order = 0;
};

/// From the node's own space to pixels, through the camera of its layer.
Affine ToScreen(const Node& node);

}  // namespace crownlane
