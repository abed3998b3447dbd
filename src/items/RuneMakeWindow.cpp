/*
 * Applies the saved state text to the owned counts in the RNT records, through the shared table
 * helper.
 */
#include "items/RuneMakeWindow.h"

#include "frame/Main.h"
#include "tables/data/GameTableManager.h"
#include "tables/data/TableStateString.h"

namespace crownlane {

void RuneMakeWindow::LoadRuneStateString(std::string_view state) {
    ApplyTableStateString(Main::m_GameTableManager->m_RNT, &RuneTable::m_CurCnt, state);
}

}  // namespace crownlane
