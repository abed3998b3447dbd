/*
 * Sizes, places and draws one named picture. Measuring derives a length from the picture and from
 * a fixed extent on the other axis; drawing then fits the picture into the room the layout gave,
 * and cuts it down to the filled fraction and, for Cover, to the content box.
 */
#include "engine/widgets/Sprite.h"

#include <algorithm>

#include "engine/draw/Picture.h"

namespace crownlane {

void Sprite::SetSprite(std::string_view name) {
    // Setting the same name again keeps the picture already looked up.
    if (name != m_Sprite.Name()) m_Sprite = SpriteRef(name);
}

Need Sprite::MeasureContent(Axis axis) {
    const Picture* picture = m_Sprite.Get();
    if (!picture || GetBox().m_Extent[axis].IsFill()) return {};
    const Axis other = axis == kHorizontal ? kVertical : kHorizontal;
    const Extent& across = GetBox().m_Extent[other];
    const bool keepsShape = across.IsFixed() && !picture->IsSliced() && m_Scaling != Scaling::Stretch;
    // Follows the fixed side to keep the shape: a picture of 100 by 50 with its height fixed at 80
    // asks for a width of 160.
    const float length = picture->m_Size[axis] * (keepsShape ? across.m_Value / picture->m_Size[other] : 1);
    return {length, length};
}

Rect Sprite::PictureBox(const Picture& picture) const {
    const auto& extent = GetBox().m_Extent;
    const bool stretchesAnyway = picture.IsSliced() || extent[kHorizontal].IsFill() || extent[kVertical].IsFill();
    const Rect room = ContentBounds();
    if (m_Scaling == Scaling::Stretch || (m_Scaling == Scaling::Auto && stretchesAnyway)) return room;
    const Vec2 ratio = room.Size() / picture.m_Size;
    // For a picture of 100 by 50 in a room of 200 by 200 the ratios are 2 and 4: Contain gives 200
    // by 100, Cover 400 by 200, which overhangs the room.
    const float scale = m_Scaling == Scaling::Cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y);
    return Rect::Around(room.Centre(), picture.m_Size * scale);
}

Rect Sprite::FilledPart() const {
    // Written so that a negative fraction or a NaN becomes 0.
    const float fill = m_Fill > 0 ? std::min(m_Fill, 1.0f) : 0;
    switch (m_FillFrom) {
        case FillFrom::Right: return {{1 - fill, 0}, {1, 1}};
        case FillFrom::Bottom: return {{0, 0}, {1, fill}};
        case FillFrom::Top: return {{0, 1 - fill}, {1, 1}};
        default: return {{0, 0}, {fill, 1}};
    }
}

void Sprite::Draw(const DrawContext& context) {
    Background().Draw(context, Bounds(), kWhite);
    const Picture* picture = m_Sprite.Get();
    if (!picture || ContentBounds().IsEmpty()) return;
    const Rect box = PictureBox(*picture);
    Rect shown = FilledPart();
    if (m_Scaling == Scaling::Cover) {
        // Cuts off the overhang evenly: a room of 200 in a box of 400 leaves the fractions 0.25 to
        // 0.75.
        shown = shown.Intersection(Rect::Around(Vec2(0.5f), ContentBounds().Size() / box.Size()));
    }
    if (shown.IsEmpty()) return;
    context.m_Canvas.DrawPicture({*picture, box, context.m_ToScreen, context.Tinted(GetColor()), m_Blend, shown});
}

}  // namespace crownlane
