/*
 * Shows the seeds that the player holds in a recycling list. Opening collects them from the
 * material table before the window shows, and the cells read them by index.
 */
#include "items/farm/SeedListWindow.h"

#include "engine/widgets/RecyclingList.h"
#include "frame/Main.h"
#include "items/materials/MaterialInvenSlot.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {

namespace {

constexpr int kListId = 3406;

}  // namespace

void SeedListWindow::InitGUI() {
    m_List = &Find<RecyclingList>(kListId);
    m_List->OnCreate([](Node& cell) { cell.Add<MaterialInvenSlot>(); });
    m_List->OnFill([this](Node& cell, int index) {
        cell.Get<MaterialInvenSlot>()->SetData(*m_Seeds[index], MaterialInvenSlotOpenType::SeedList);
    });
}

void SeedListWindow::OpenWindow() {
    UpdateList();
    Window::OpenWindow();
}

void SeedListWindow::UpdateList() {
    m_Seeds.clear();
    for (const MaterialItemTable& item : Main::m_GameTableManager->m_MIT) {
        // Seeds with none left are skipped. The list keeps pointers into the table, so their
        // counts are not copied.
        if (item.m_ItemType == MaterialItemTable::kSeed && item.m_CurCnt > 0) m_Seeds.push_back(&item);
    }
    // Set after the vector is complete, as the fill callback indexes m_Seeds without a check.
    m_List->SetCount(static_cast<int>(m_Seeds.size()));
    m_List->ScrollToStart();
}

}  // namespace crownlane
