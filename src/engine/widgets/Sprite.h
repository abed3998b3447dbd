#pragma once

#include "engine/ports/Canvas.h"
#include "engine/widgets/Widget.h"

namespace crownlane {

/// A picture by name, tinted by the widget's colour. Unless given a size it has the picture's.
class Sprite : public Widget {
public:
    /// `Auto` stretches nine-slices and sprites that fill their room, and keeps the shape of all others.
    enum class Scaling { Auto, Stretch, Contain, Cover };
    enum class FillFrom { Left, Right, Bottom, Top };

    const std::string& SpriteName() const { return m_Sprite.Name(); }
    /// The empty name shows nothing.
    void SetSprite(std::string_view name);
    /// Shows only that fraction of it.
    float Fill() const { return m_Fill; }
    void SetFill(float fraction) { m_Fill = fraction; }
    void SetFillFrom(FillFrom side) { m_FillFrom = side; }
    void SetScaling(Scaling scaling) { m_Scaling = scaling; }
    void SetBlend(Blend blend) { m_Blend = blend; }

    void Draw(const DrawContext& context) override;
    std::vector<const SpriteRef*> Sprites() const override { return {&Background(), &m_Sprite}; }

protected:
    std::unique_ptr<Component> Copy() const override { return std::make_unique<Sprite>(*this); }
    Need MeasureContent(Axis axis) override;

private:
    Rect PictureBox(const Picture& picture) const;
    Rect FilledPart() const;

    SpriteRef m_Sprite;
    float m_Fill = 1;
    FillFrom m_FillFrom = FillFrom::Left;
    Scaling m_Scaling = Scaling::Auto;
    Blend m_Blend = Blend::Normal;
};

}  // namespace crownlane
