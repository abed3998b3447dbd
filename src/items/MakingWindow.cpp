/*
 * Shows the recipes of one tab at a time and settles the making of goods. Opening the window or
 * choosing a tab leads to UpdateWindow, which rebuilds m_Recipes; the recycling list then fills
 * its cells from that vector by index. Choosing a cell opens the pop-up, whose recipe and count
 * ClickMakingBtn sends through the equipment window. MakingDone then takes the materials, credits
 * the result and redraws both views.
 */
#include "items/MakingWindow.h"

#include "base/Numbers.h"
#include "engine/widgets/RecyclingList.h"
#include "engine/widgets/Toggle.h"
#include "frame/Main.h"
#include "frame/RewardTextManager.h"
#include "items/MaterialItemManager.h"
#include "items/equip/EquipWindow.h"
#include "items/making/MakingItemSlot.h"
#include "items/making/MakingPopUpWindow.h"
#include "net/UserData.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {

namespace {

constexpr int kListId = 2707;
constexpr int kMakeId = 2714;
constexpr int kClosePopUpId = 2715;
// The tab buttons have consecutive ids, 2750 to 2753, and the offset is the value in
// MakingRoomSortingType. Reordering the enum would therefore switch the buttons' meanings.
constexpr int kFirstTabId = 2750;
constexpr int kTabCount = 4;

}  // namespace

MakingWindow::MakingWindow() : Window("MakingWindow") {}

// Defined here, where MakingPopUpWindow is complete, because the header only declares it and
// unique_ptr needs the full type to delete it.
MakingWindow::~MakingWindow() = default;

bool MakingWindow::Admits(MakingRoomSortingType tab, const MaterialMixTable& recipe) {
    const int kind = recipe.m_iResultType;
    switch (tab) {
        case MakingRoomSortingType::SummonStone: return kind == MaterialMixTable::kSummonStones;
        case MakingRoomSortingType::PrincessCustom: return kind == MaterialMixTable::kDress;
        case MakingRoomSortingType::Artifact: return kind == MaterialMixTable::kEquipment;
        case MakingRoomSortingType::ETC:
            // The last tab takes whatever the other three refuse, so a new result type shows up
            // here without further changes.
            return kind != MaterialMixTable::kSummonStones && kind != MaterialMixTable::kDress &&
                   kind != MaterialMixTable::kEquipment;
    }
    return false;
}

void MakingWindow::InitGUI() {
    m_MakingPopUpWindow = std::make_unique<MakingPopUpWindow>(*this);
    m_List = &Find<RecyclingList>(kListId);
    m_List->OnCreate([](Node& cell) { cell.Add<MakingItemSlot>(); });
    // The index is a position in m_Recipes, not in the MIX table, so the vector must match the
    // count given to the list.
    m_List->OnFill([this](Node& cell, int index) { cell.Get<MakingItemSlot>()->SetData(*m_Recipes[index]); });
    for (int tab = 0; tab < kTabCount; ++tab) {
        Bind(kFirstTabId + tab, [this, tab] { ClickSort(static_cast<MakingRoomSortingType>(tab)); });
    }
    Bind(kMakeId, &MakingWindow::ClickMakingBtn);
    Bind(kClosePopUpId, &MakingWindow::ClickClosePopUpWindow);
}

void MakingWindow::OpenWindow() {
    UpdateWindow();
    Window::OpenWindow();
}

void MakingWindow::CloseWindow() {
    m_MakingPopUpWindow->CloseWindow();
    Window::CloseWindow();
}

void MakingWindow::GoBack() {
    if (m_MakingPopUpWindow->m_isVisible) return m_MakingPopUpWindow->CloseWindow();
    CloseWindow();
}

void MakingWindow::ClickSort(MakingRoomSortingType tab) {
    m_MakingRoomSortingType = tab;
    UpdateWindow();
}

void MakingWindow::UpdateWindow() {
    for (int tab = 0; tab < kTabCount; ++tab) {
        Find<Toggle>(kFirstTabId + tab).SetOn(tab == static_cast<int>(m_MakingRoomSortingType));
    }
    m_Recipes.clear();
    for (const MaterialMixTable& recipe : Main::m_GameTableManager->m_MIX) {
        if (Admits(m_MakingRoomSortingType, recipe)) m_Recipes.push_back(&recipe);
    }
    // The count is set only after m_Recipes is rebuilt, since filling a cell reads the vector.
    m_List->SetCount(static_cast<int>(m_Recipes.size()));
    m_List->ScrollToStart();
}

void MakingWindow::ClickMakingItemSlot(MakingItemSlot& cell) {
    m_CurMakingItemSlot = &cell;
    m_MakingPopUpWindow->OpenWindow(cell);
}

void MakingWindow::ClickClosePopUpWindow() { m_MakingPopUpWindow->CloseWindow(); }

void MakingWindow::ClickMakingBtn() {
    const MakingPopUpWindow& popUp = *m_MakingPopUpWindow;
    // Equipment and costumes are made in the armoury.
    if (!popUp.m_pMIX || !popUp.m_pMIX->IsGoods() || popUp.m_MakingCnt < 1) return;
    Start(Main::m_EquipWindow->REQ_MakingItem(*popUp.m_pMIX, popUp.m_MakingCnt));
}

void MakingWindow::ProcessingItemCnts(const MaterialMixTable& recipe, int count) {
    const GameTableManager& tables = *Main::m_GameTableManager;
    // Item and amount are paired by position, and the shorter list ends the loop.
    for (size_t i = 0; i < recipe.m_NeedItemsIndex.size() && i < recipe.m_NeedItemsCnt.size(); ++i) {
        if (MaterialItemTable* item = tables.Find_MIT_Table(recipe.m_NeedItemsIndex[i])) {
            // Computed in double so that a large amount times count can't overflow an int. With 20
            // owned, 3 needed and a count of 5, 5 remain.
            item->m_CurCnt =
                ToInt(static_cast<double>(item->m_CurCnt) - static_cast<double>(recipe.m_NeedItemsCnt[i]) * count);
        }
    }
    UserData& data = *Main::m_UserData;
    switch (recipe.m_iResultType) {
        case MaterialMixTable::kMedals: data.m_MedalController.AddValue(count); break;
        case MaterialMixTable::kSummonStones:
            if (SummonStoneTable* stone = tables.Find_SUT_Table(recipe.m_iResultTypeArryIndex))
                stone->m_CurCnt += count;
            break;
        case MaterialMixTable::kMPPotions: data.m_MPPotionItemController.AddValue(count); break;
        default: break;
    }
    // The stored total has to be recounted after the records change.
    Main::m_MaterialItemManager->UpdateTotalMITCnt();
}

// Counts change first, so that both redraws show the new stock.
void MakingWindow::MakingDone(const MaterialMixTable& recipe, int count) {
    ProcessingItemCnts(recipe, count);
    m_MakingPopUpWindow->UpdateWindow();
    m_List->Refresh();
}

void MakingWindow::AddMaterialItem(int itemIndex, int count) {
    MaterialItemTable* item = Main::m_GameTableManager->Find_MIT_Table(itemIndex);
    if (!item) return;
    item->m_CurCnt = ToInt(static_cast<double>(item->m_CurCnt) + count);
    Main::m_RewardTextManager->AddMITItem(itemIndex, count);
}

}  // namespace crownlane
