/*
 * Launches attacks from a list of reusable arrows that grows when no idle one with the wanted
 * effect is left. When effects are off or too many are visible, an arrow without the effect
 * carries the attack, so its hits are still dealt.
 */
#include "battle/projectile/ArrowManager.h"

#include <algorithm>

#include "battle/projectile/Arrow.h"
#include "engine/figure/Particles.h"
#include "engine/scene/Node.h"
#include "frame/Main.h"
#include "frame/OptionWindow.h"
#include "tables/data/HeroRecords.h"

namespace crownlane {
namespace {

constexpr std::string_view kEmptyArrow = "EmptyArrow";
constexpr int kMostVisibleArrows = 5;

}  // namespace

void ArrowManager::CreateArrow(const AttackData& attack) {
    if (attack.m_pSKT) GetEmpty(attack.m_pSKT->m_ArrowEffectName).SetArrow(attack);
}

Arrow& ArrowManager::GetEmpty(std::string_view resourceName) {
    if (resourceName.empty() || !MayShowAnother()) resourceName = kEmptyArrow;
    for (Arrow* arrow : m_ArrowList) {
        // The name must match, because an arrow loads its effect once and keeps it.
        if (!arrow->m_Enable && arrow->m_ResourceName == resourceName) return *arrow;
    }
    // The second call asks for kEmptyArrow, which skips this test, so the recursion ends there.
    if (resourceName != kEmptyArrow && !Particles::Exists(resourceName)) return GetEmpty(kEmptyArrow);
    return *m_ArrowList.emplace_back(&GetNode().AddChild("Arrow", false).Add<Arrow>(std::string(resourceName)));
}

void ArrowManager::Clear() {
    // Attacks in flight lose their remaining hits. The arrows stay in the list for reuse.
    for (Arrow* arrow : m_ArrowList) arrow->Disable();
}

bool ArrowManager::MayShowAnother() const {
    if (!Main::m_OptionWindow->GetOptionOnOffState(OptionTypeIndex::BattleEffect)) return false;
    // An arrow that merely lingers still counts. With five visible, a sixth gets no effect.
    const auto isVisible = [](const Arrow* arrow) { return arrow->m_Enable && arrow->m_ResourceName != kEmptyArrow; };
    return std::ranges::count_if(m_ArrowList, isVisible) < kMostVisibleArrows;
}

}  // namespace crownlane
