#pragma once

#include "engine/widgets/Widget.h"

namespace crownlane {

/// A bar that fills its background from the left.
class Gauge : public Widget {
public:
    double Value() const { return m_Value; }
    /// Kept within 0 and 1; what is not a number counts as 0.
    virtual void SetValue(double value);
    void SetBar(std::string_view sprite) { m_Bar = SpriteRef(sprite); }
    void SetBarColor(Color color) { m_BarColor = color; }
    /// How far the bar stays from the background's edge.
    void SetBarInset(float inset) { m_BarInset = inset; }

    void Draw(const DrawContext& context) override { DrawTrack(context, Bounds()); }
    std::vector<const SpriteRef*> Sprites() const override { return {&Background(), &m_Bar}; }

protected:
    std::unique_ptr<Component> Copy() const override { return std::make_unique<Gauge>(*this); }
    void DrawTrack(const DrawContext& context, const Rect& track) const;

private:
    double m_Value = 0;
    SpriteRef m_Bar;
    Color m_BarColor;
    float m_BarInset = 0;
};

}  // namespace crownlane
