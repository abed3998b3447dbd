/*
 * Looks up a picture by name on first use and remembers it. A lookup that finds nothing is not
 * remembered, so the next call tries again.
 */
#include "engine/widgets/SpriteRef.h"

#include "engine/draw/Picture.h"
#include "engine/ports/Canvas.h"

namespace crownlane {

const Picture* SpriteRef::Get() const {
    if (!m_Picture && !IsEmpty()) m_Picture = Picture::Find(m_Name);
    return m_Picture;
}

void SpriteRef::Draw(const DrawContext& context, const Rect& box, Color tint, const Rect& shown) const {
    const Picture* picture = Get();
    if (!picture || box.IsEmpty() || shown.IsEmpty()) return;
    context.m_Canvas.DrawPicture({*picture, box, context.m_ToScreen, context.Tinted(tint), Blend::Normal, shown});
}

}  // namespace crownlane
