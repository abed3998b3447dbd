/*
 * Shows a spreading, fading ring at the pointer on a press, taking rings from a pool that grows
 * only when none is hidden. Being hidden is what marks a ring as free, so the manager keeps no
 * flag of its own.
 */
#include "frame/effects/ScreenTouch.h"

#include <algorithm>

#include "engine/draw/Camera.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Tween.h"
#include "frame/Main.h"

namespace crownlane {

void ScreenTouch::Active() {
    constexpr float kSpreadSeconds = 0.4f;
    Node& node = GetNode();
    node.SetActive(true);
    node.SetScale(0.3f);
    node.SetOpacity(1);
    Tween::ScaleTo(node, Vec2(1), {.m_Time = kSpreadSeconds, .m_Ease = Ease::OutQuart, .m_RealTime = true});
    Tween::FadeTo(node, 0, {.m_Time = kSpreadSeconds, .m_RealTime = true});
    // The ring has faded out after 0.4 s but stays taken until this hides it, so quick presses
    // within a second use several rings.
    CallLater("Hide", 1, [this] { SetActive(false); });
}

void ScreenTouchEffectManager::LateUpdate() {
    const InputState& input = GetScene().GetInput();
    if (!input.m_Pressed) return;
    const auto hidden = std::ranges::find(m_EffectList, false, &ScreenTouch::IsShown);
    ScreenTouch* marker = hidden != m_EffectList.end()
                              ? *hidden
                              : m_EffectList.emplace_back(&LoadLayout("ScreenTouch", GetNode()).Add<ScreenTouch>());
    marker->Active();
    marker->GetNode().SetWorldPosition(Main::m_MainCamera->ScreenToWorld(input.m_Pointer));
}

}  // namespace crownlane
