/*
 * Two touch aids: one turns a held pointer's slide into clicks, the other scales a widget's area.
 */
#include "frame/gui/TouchHelpers.h"

#include "engine/draw/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Widget.h"

namespace crownlane {

void DetectOnHoverMousePressed::Update() {
    const InputState& input = GetScene().GetInput();
    Node& node = GetNode();
    if (!input.m_Held || m_LastHit.Get() == &node) return;
    if (!ToScreen(node).Apply(Widget::Of(node)->Bounds()).Contains(input.m_Pointer)) return;
    if (m_LastHit) m_LastHit->Send("OnHoverEnd");
    // Recorded before the target check, so a widget without a target still becomes the last hit
    // and lets the previous one be pressed again.
    m_LastHit = &node;
    if (!target) return;
    target->Send("OnClick");
    node.Send("OnHover");
}

void GUICollision::LateUpdate() {
    Widget* area = Widget::Of(GetNode());
    if (!area || !std::exchange(m_grow, false)) return;
    area->LayOut();
    // Kept from the first time so that factors don't compound: 2, then 3, on a width of 100 gives
    // 300, not 600.
    if (!m_originalSize) m_originalSize = area->Size();
    area->SetSize(*m_originalSize * m_scaleCollisionBy);
}

}  // namespace crownlane
