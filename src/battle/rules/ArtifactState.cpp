/*
 * Turns a group's ownership list into summed buff values and hands them out by kind. The owned
 * marks go onto the shared recipe records first, since the sum reads them back from there. A
 * second copy of the sums lets BuffReset return to the equipment alone.
 */
#include "battle/rules/ArtifactState.h"

#include "base/Numbers.h"
#include "base/Parse.h"
#include "battle/GroupSlot.h"
#include "battle/stage/Stage.h"
#include "frame/Main.h"
#include "tables/data/CombatRules.h"
#include "tables/data/DeckRules.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {
namespace {

// Each group writes to its own slot of the shared recipes. Recipes past the end of the list keep
// their old mark, and a count that does not parse is taken as 0.
void MarkOwned(int slot, std::string_view ownership) {
    const std::vector<std::string_view> counts = Split(ownership, ',');
    for (int i = 0; InRange(i, counts); ++i) {
        MaterialMixTable* recipe = Main::m_GameTableManager->m_MIX.At(i);
        if (!recipe) continue;
        // These two are owned whatever their count says, provided the list reaches their index.
        const bool isEveryones = i == kFirstPrincessCostume || i == kFirstRovoduvadCostume;
        recipe->m_isHave[slot] = isEveryones || ParseInt(counts[i]).value_or(0) > 0;
    }
}

}  // namespace

void ArtifactState::MakeBuffMultipleValue(bool isAlly, int group, std::string_view ownership) {
    if (ownership.empty()) return;
    const int owner = GroupSlot(isAlly, group);
    MarkOwned(owner, ownership);
    m_fMultiple = WornBuffsOf(*Main::m_GameTableManager, Main::m_Stage->m_StageType != StageType::TestTower,
                              [owner](const MaterialMixTable& recipe) { return recipe.m_isHave[owner]; });
    m_fDefaultMultiple = m_fMultiple;
}

void ArtifactState::Reset() { m_fMultiple = m_fDefaultMultiple = {}; }

void ArtifactState::BuffReset() {
    m_fMultiple = m_fDefaultMultiple;
    m_isGod = false;
    m_fCri = 0;
}

// A kind outside the array adds nothing.
float ArtifactState::Value(BuffArrayType kind) const {
    const int index = static_cast<int>(kind);
    return InRange(index, m_fMultiple) ? m_fMultiple[index] : 0;
}

}  // namespace crownlane
