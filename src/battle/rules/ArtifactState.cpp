#include "battle/rules/ArtifactState.h"

#include "base/Numbers.h"
#include "base/Parse.h"
#include "battle/GroupSlot.h"
#include "battle/stage/Stage.h"
#include "frame/Main.h"
#include "tables/data/DeckRules.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {
namespace {

constexpr int kEquipmentSlots = 4;

void MarkOwned(int slot, std::string_view ownership) {
    const std::vector<std::string_view> counts = Split(ownership, ',');
    for (int i = 0; InRange(i, counts); ++i) {
        MaterialMixTable* recipe = Main::m_GameTableManager->m_MIX.At(i);
        if (!recipe) continue;
        const bool isEveryones = i == kFirstPrincessCostume || i == kFirstRovoduvadCostume;
        recipe->m_isHave[slot] = isEveryones || ParseInt(counts[i]).value_or(0) > 0;
    }
}

}  // namespace

void ArtifactState::MakeBuffMultipleValue(bool isAlly, int group, std::string_view ownership) {
    if (ownership.empty()) return;
    MarkOwned(GroupSlot(isAlly, group), ownership);
    Reset();

    const auto wear = [&](ArmyType armyType, int slot) {
        const MaterialMixTable* item = Main::m_GameTableManager->Find_PartMaxMIX_Table(isAlly, group, armyType, slot);
        if (!item) return;
        for (const auto& buff : item->m_BuffInfo) {
            if (InRange(buff.m_BuffIndex, m_fMultiple)) m_fMultiple[buff.m_BuffIndex] += buff.m_EffectValue;
        }
    };
    if (Main::m_Stage->m_StageType != StageType::TestTower) {
        for (const ArmyType armyType : {ArmyType::Knight, ArmyType::Archer, ArmyType::Magician, ArmyType::Healer}) {
            for (int slot = 0; slot < kEquipmentSlots; ++slot) wear(armyType, slot);
        }
    }
    wear(ArmyType::Princess, 0);
    m_fDefaultMultiple = m_fMultiple;
}

void ArtifactState::Reset() { m_fMultiple = m_fDefaultMultiple = {}; }

void ArtifactState::BuffReset() {
    m_fMultiple = m_fDefaultMultiple;
    m_isGod = false;
    m_fCri = 0;
}

float ArtifactState::Value(BuffArrayType kind) const {
    const int index = static_cast<int>(kind);
    return InRange(index, m_fMultiple) ? m_fMultiple[index] : 0;
}

}  // namespace crownlane
