/*
 * Lists the runes the player owns, sorted by grade. Rebuild collects pointers to the owned records
 * in the rune table, and the fill callback set up in Bind turns a cell's index into one of them.
 * Bind must run first, because Rebuild and ScrollToStart both use the list it finds.
 */
#include "items/runes/OwnedRuneList.h"

#include <algorithm>

#include "engine/widgets/RecyclingList.h"
#include "frame/GuiComponent.h"
#include "frame/Main.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {

void OwnedRuneList::Bind(GuiComponent& window, int listId, RuneExplainSlotType type) {
    m_List = &window.Find<RecyclingList>(listId);
    m_List->OnCreate([type](Node& cell) { cell.Add<RuneExplainSlot>().m_RuneExplainSlotType = type; });
    m_List->OnFill(
        [this](Node& cell, int index) { cell.Get<RuneExplainSlot>()->SetData(m_SortingSource[index]->m_iIndex); });
    window.Handle("ClickSortHighLevel", [this] {
        m_CurSortType = RuneSortingType::HighLevel;
        Rebuild();
    });
    window.Handle("ClickSortLowLevel", [this] {
        m_CurSortType = RuneSortingType::LowLevel;
        Rebuild();
    });
}

void OwnedRuneList::Rebuild() {
    m_SortingSource.clear();
    for (const RuneTable& rune : Main::m_GameTableManager->m_RNT) {
        if (rune.m_CurCnt > 0) m_SortingSource.push_back(&rune);
    }
    if (m_CurSortType == RuneSortingType::HighLevel) {
        // The sort is stable, so runes of equal grade keep their table order: grades 2, 3, 2
        // become 3, 2, 2 with the first 2 still ahead.
        std::ranges::stable_sort(m_SortingSource, std::greater(), &RuneTable::RuneGrade);
    } else {
        std::ranges::stable_sort(m_SortingSource, std::less(), &RuneTable::RuneGrade);
    }
    m_List->SetCount(static_cast<int>(m_SortingSource.size()));
}

void OwnedRuneList::ScrollToStart() { m_List->ScrollToStart(); }

}  // namespace crownlane
