/*
 * Works out and shows what a batch of rune making added, by comparing the new state text with the
 * owned counts still in the rune table and leaving each gain in m_NewCnt for the cells to print.
 */
#include "items/runes/RuneResultWindow.h"

#include <algorithm>

#include "base/Parse.h"
#include "engine/widgets/RecyclingList.h"
#include "frame/Main.h"
#include "items/runes/RuneSlot.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {

namespace {

constexpr int kListId = 18205;

}  // namespace

void RuneResultWindow::InitGUI() {
    m_List = &Find<RecyclingList>(kListId);
    m_List->OnCreate([](Node& cell) { cell.Add<RuneSlot2>(); });
    m_List->OnFill([this](Node& cell, int index) { cell.Get<RuneSlot2>()->SetData(m_RefineResultList[index]); });
}

void RuneResultWindow::CreateRefineResultItemList(std::string_view state) {
    m_RefineResultList.clear();
    if (state.empty()) return;
    const std::vector<std::string_view> counts = Split(state, ',');
    const auto& runes = Main::m_GameTableManager->m_RNT;
    // Places follow the table's slots, and an empty slot still uses up its entry: with slot 1
    // empty, "4,0,7" gives 7 to slot 2.
    for (int place = 0; place < runes.SlotCount(); ++place) {
        RuneTable* rune = runes.At(place);
        if (!rune) continue;
        // A rune that the text leaves out gained nothing.
        const std::optional<int> count =
            place < static_cast<int>(counts.size()) ? ParseInt(counts[place]) : std::nullopt;
        rune->m_NewCnt = count ? *count - rune->m_CurCnt : 0;
        // Runes whose count stayed the same or fell are left out.
        if (rune->m_NewCnt > 0) m_RefineResultList.push_back(rune);
    }
    std::ranges::stable_sort(m_RefineResultList, std::greater(), &RuneTable::RuneGrade);
}

void RuneResultWindow::OpenWindow() {
    m_List->SetCount(static_cast<int>(m_RefineResultList.size()));
    m_List->ScrollToStart();
    Window::OpenWindow();
}

}  // namespace crownlane
