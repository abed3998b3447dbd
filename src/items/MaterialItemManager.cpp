/*
 * Keeps the material total, the capacity and the drop percentages; the total is a stored sum, so
 * code that changes the records must call UpdateTotalMITCnt to refresh it.
 */
#include "items/MaterialItemManager.h"

#include "base/Numbers.h"
#include "frame/Main.h"
#include "tables/data/GameTableManager.h"
#include "tables/data/TableStateString.h"

namespace crownlane {

void MaterialItemManager::LoadMaterialItemStateString(std::string_view state) {
    ApplyTableStateString(Main::m_GameTableManager->m_MIT, &MaterialItemTable::m_CurCnt, state);
    UpdateTotalMITCnt();
}

void MaterialItemManager::UpdateTotalMITCnt() {
    double total = 0;
    for (const MaterialItemTable& item : Main::m_GameTableManager->m_MIT) total += item.m_CurCnt;
    m_CurMITCnt = ToInt(total);
}

void MaterialItemManager::SetMaterialInvenLevel(int level) {
    m_MaterialInvenLevel = level;
    // Level 3 gives a capacity of 300.
    m_MaxMitCnt = ToInt(static_cast<double>(level) * kRoomPerLevel);
}

void MaterialItemManager::SetServerDropPercentString(std::string_view percents) {
    const auto elements = Split(percents, ',');
    // Surplus elements are ignored, and a short list leaves the later grades unchanged.
    for (size_t i = 0; i < std::min(elements.size(), m_GradeDropPercent.size()); ++i) {
        // An unreadable element keeps the grade's previous value.
        m_GradeDropPercent[i] = ParseInt(elements[i]).value_or(m_GradeDropPercent[i]);
    }
}

float MaterialItemManager::GetMITGradeDropPercent(int grade) const {
    return InRange(grade - 1, m_GradeDropPercent) ? static_cast<float>(m_GradeDropPercent[grade - 1]) : 0;
}

}  // namespace crownlane
