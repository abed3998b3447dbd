/*
 * Applies the saved state text to the owned counts in the SWT records, using the same helper as
 * the runes.
 */
#include "items/SpecialWeaponSettingWindow.h"

#include "frame/Main.h"
#include "tables/data/GameTableManager.h"
#include "tables/data/TableStateString.h"

namespace crownlane {

void SpecialWeaponSettingWindow::LoadSpecialWeaponStateString(std::string_view state) {
    ApplyTableStateString(Main::m_GameTableManager->m_SWT, &SpecialWeaponTable::m_CurCnt, state);
}

}  // namespace crownlane
