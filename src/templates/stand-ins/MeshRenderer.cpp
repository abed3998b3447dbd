/*
 * Paints a flat rectangle in a colour worked out anew at each draw, so a new texture or colour
 * shows at once.
 */
#include "templates/stand-ins/MeshRenderer.h"

#include "engine/ports/Canvas.h"

namespace crownlane {

std::shared_ptr<const ColorTexture> MakeColorTexture(Color color) {
    return std::make_shared<const ColorTexture>(ColorTexture{color});
}

// Without a texture, white takes its place in the product.
Color MeshRenderer::ShownColor() const { return (m_Texture ? m_Texture->m_Pixel : kWhite) * GetColor(); }

void MeshRenderer::Draw(const DrawContext& context) {
    if (m_On) context.m_Canvas.FillRect(Bounds(), context.m_ToScreen, context.Tinted(ShownColor()));
}

}  // namespace crownlane
