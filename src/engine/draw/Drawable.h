#pragma once

#include "engine/Geometry.h"
#include "engine/scene/Component.h"

namespace crownlane {

class Canvas;
class Widget;

struct DrawContext {
    Canvas& m_Canvas;
    /// From the node's own space to pixels.
    Affine m_ToScreen;
    /// The node's opacity times that of everything above it.
    float m_Opacity = 1;
    /// What everything drawn here is multiplied by, such as the grey of a disabled button above it.
    Color m_Tint = kWhite;

    /// A colour as it is drawn here.
    Color Tinted(Color color, float opacity = 1) const { return (color * m_Tint).Faded(m_Opacity * opacity); }
};

/// A component with a look: a widget, a figure or an effect.
class Drawable : public Component {
public:
    virtual void Draw(const DrawContext& context) = 0;
    /// What it covers in its node's space. It is not drawn while that lies off screen.
    virtual Rect Bounds() const = 0;

    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }

    Drawable* AsDrawable() final { return this; }
    virtual Widget* AsWidget() { return nullptr; }

private:
    Color m_Color;
};

}  // namespace crownlane
