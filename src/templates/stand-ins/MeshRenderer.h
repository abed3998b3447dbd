#pragma once

#include <memory>

#include "engine/draw/Drawable.h"

namespace crownlane {

/// A texture made at run time, one pixel in size.
struct ColorTexture {
    Color m_Pixel;
};

/// A new 1 x 1 texture of that colour.
std::shared_ptr<const ColorTexture> MakeColorTexture(Color color);

/// A flat rectangle with a material: a texture times the colour property, which is white at first. Switched off, it
/// draws nothing but keeps its bounds.
class MeshRenderer final : public Drawable {
public:
    explicit MeshRenderer(Vec2 size = Vec2(1)) : m_Size(size) {}

    bool IsOn() const { return m_On; }
    void SetOn(bool on) { m_On = on; }
    const std::shared_ptr<const ColorTexture>& MainTexture() const { return m_Texture; }
    void SetMainTexture(std::shared_ptr<const ColorTexture> texture) { m_Texture = std::move(texture); }
    /// What the material shows, texture and colour together.
    Color ShownColor() const;

    void Draw(const DrawContext& context) override;
    Rect Bounds() const override { return Rect::Around({0, 0}, m_Size); }

protected:
    std::unique_ptr<Component> Copy() const override { return std::make_unique<MeshRenderer>(*this); }

private:
    Vec2 m_Size;
    std::shared_ptr<const ColorTexture> m_Texture;
    bool m_On = true;
};

}  // namespace crownlane
