/*
 * Turns the held pointer, or else the keys, into a limited push and draws the knob there.
 */
#include "engine/widgets/Joystick.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/Picture.h"
#include "engine/scene/Scene.h"

namespace crownlane {

Vec2 Joystick::Position() const {
    Vec2 push(0);
    if (m_Pointer) {
        push = *m_Pointer / std::max(Size().y / 2, 1.0f);
    } else if (m_FollowsKeys && IsShown()) {
        push = GetScene().GetInputRouter().KeyDirection();
    }
    // Only pushes longer than 1 are shortened: (1, 1) becomes about (0.71, 0.71).
    if (m_IsRound) return push / std::max(1.0f, std::hypot(push.x, push.y));
    return {std::clamp(push.x, -1.0f, 1.0f), std::clamp(push.y, -1.0f, 1.0f)};
}

void Joystick::Draw(const DrawContext& context) {
    Widget::Draw(context);
    const Picture* knob = m_Knob.Get();
    if (!knob) return;
    // At full push a quarter of the knob passes the edge: height 200 and knob 80 give a reach of
    // 80, so it ends at 120, not 100.
    const float reach = (Size().y - knob->m_Size.y / 2) / 2;
    m_Knob.Draw(context, Rect::Around(Position() * reach, knob->m_Size), GetColor());
}

}  // namespace crownlane
