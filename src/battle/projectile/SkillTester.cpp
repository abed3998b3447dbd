/*
 * Adds its own units to the battle's pool on start, then turns each fresh press of F into one
 * skill attack, handing the first attacker's attack data to the arrow manager. A skill that the
 * table lacks fires nothing.
 */
#include "battle/projectile/SkillTester.h"

#include "battle/field/BattleManager.h"
#include "battle/projectile/ArrowManager.h"
#include "battle/unit/Heron.h"
#include "engine/input/InputRouter.h"
#include "engine/scene/Scene.h"
#include "frame/Main.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {
namespace {

constexpr int kTestedSkill = 9;

}  // namespace

void SkillTester::OnStart() {
    std::vector<Heron*>& pool = Main::m_BattleManager->m_UnitList;
    pool.insert(pool.end(), m_Attackers.begin(), m_Attackers.end());
    pool.insert(pool.end(), m_Targets.begin(), m_Targets.end());
}

void SkillTester::Update() {
    const bool isHeld = GetScene().GetInputRouter().IsHeld(Key::F);
    // The exchange stands first so that the key's state is stored in every frame; a key held for
    // 30 frames fires once.
    if (std::exchange(m_wasHeld, isHeld) || !isHeld || m_Attackers.empty() || m_Targets.empty()) return;
    const SkillTable* skill = Main::m_GameTableManager->Find_SKT_Table(kTestedSkill);
    if (skill) Main::m_ArrowManager->CreateArrow(m_Attackers[0]->CreateAttackData(m_Targets[0], *skill, kSkillSlot));
}

}  // namespace crownlane
