#include "shop/LevelBonusWindow.h"

#include "base/Numbers.h"
#include "base/Parse.h"
#include "frame/Main.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {

void LevelBonusWindow::GetLevelBonusStateString(std::string_view state) {
    const Table<LevelBonusTable>& bonuses = Main::m_GameTableManager->m_LVB;
    const auto marks = Split(state, ',');
    for (int i = 0; i < bonuses.SlotCount(); ++i) {
        if (LevelBonusTable* bonus = bonuses.At(i)) bonus->m_AlreadyGet = InRange(i, marks) && marks[i] == "1";
    }
}

}  // namespace crownlane
