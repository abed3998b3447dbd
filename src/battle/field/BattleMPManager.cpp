/*
 * Works out, fills and regenerates the mana pools of both sides. Reset takes the capacities from
 * the buffs, pets and runes known at that moment, so a bonus that changes later counts only after
 * another Reset. Per-frame recovery goes through AddMP, which keeps a pool in range and repaints
 * the player's gauge when slot 0 has changed.
 */
#include "battle/field/BattleMPManager.h"

#include "base/Numbers.h"
#include "battle/field/BattleManager.h"
#include "battle/hud/StageWindowManager.h"
#include "battle/rules/HeroEffects.h"
#include "battle/stage/Stage.h"
#include "engine/widgets/Gauge.h"
#include "engine/widgets/Label.h"
#include "items/pets/PetWindow.h"

namespace crownlane {
namespace {

constexpr float kBaseCapacity = 200;

// The percentages compound in the order of the passives. With a buff of 50 the sum starts at 250;
// passives of 10 and 10 make it 275, then 302.5. Rune values are added last, so no percentage
// enlarges them.
float Capacity(bool isAlly, int group) {
    const BattleManager& battle = *Main::m_BattleManager;
    float capacity = battle.GetBuffStateValue(BuffArrayType::MPCapacity, isAlly, group) + kBaseCapacity;
    if (const PetTable* pet = battle.GroupPet(isAlly, group)) {
        // A pet's third passive never counts here.
        for (const int i : {0, 1}) {
            if (pet->m_PassiveType[i] != PetPassiveArrayType::AddMPPercent) continue;
            capacity += capacity / 100 * pet->m_PassiveValue[i];
        }
    }
    // This discards the buff and pet bonuses, but stands before the rune loop, so runes still add
    // to the 200.
    if (isAlly && Main::m_Stage->IsIntroBattle()) capacity = kBaseCapacity;

    for (const HeroPtr& hero : battle.GroupHeroes(isAlly, group)) {
        if (!hero) continue;
        ForEachRuneEffect(*hero, [&](RuneBuffArrayType effect, float value) {
            if (effect == RuneBuffArrayType::MPCapacity) capacity += value;
        });
    }
    return capacity;
}

}  // namespace

// Goes through all slots, not only the fielded groups, so that no slot keeps a capacity from an
// earlier battle.
void BattleMPManager::Reset() {
    for (const bool isAlly : {true, false}) {
        for (int group = 0; group < kGroupsPerSide; ++group)
            m_MaxMP[GroupSlot(isAlly, group)] = Capacity(isAlly, group);
    }
    m_CurMP = m_MaxMP;
    UpdateMPBar();
}

void BattleMPManager::AddMP(bool isAlly, int group, float amount) {
    const int slot = GroupSlot(isAlly, group);
    const float before = m_CurMP[slot];
    // Spending more than is left empties the pool instead of failing: 30 less 50 gives 0, and 190
    // plus 25 in a pool of 200 gives 200. Whether a skill can be afforded must be asked beforehand
    // with isMpEnough.
    m_CurMP[slot] = std::min(std::max(before + amount, 0.0f), m_MaxMP[slot]);
    // A full pool gains nothing each frame, so the test for a change spares the label a new text
    // every time.
    if (slot == 0 && m_CurMP[slot] != before) UpdateMPBar();
}

void BattleMPManager::UpdateMPBar() const {
    const StageWindowManager& display = *Main::m_StageWindowManager;
    display.m_MPBar[0]->SetValue(GetMyMPPercent());
    display.m_MPLabel[0]->SetText(Format("{0:F0}/{1:F0}", ToInt(m_CurMP[0]), m_MaxMP[0]));
}

void BattleMPManager::Update() {
    if (!Main::m_StageWindowManager->m_isVisible || Main::m_Stage->m_StageType == StageType::TestTower) return;
    const BattleManager& battle = *Main::m_BattleManager;
    for (const bool isAlly : {true, false}) {
        for (int group = 0; group < (isAlly ? battle.m_AllyGroupCnt : battle.m_EnemyGroupCnt); ++group) {
            // The pet's amount is per second, hence the frame time.
            AddMP(isAlly, group,
                  PetWindow::GetAddSecMP(battle.m_GroupInfo[GroupSlot(isAlly, group)].m_PetExp) * DeltaTime());
        }
    }
}

}  // namespace crownlane
