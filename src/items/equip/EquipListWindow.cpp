/*
 * Lists the recipes of the game table in a recycling list, sorted by a key written into each
 * record, and counts the owned ones. Opening rebuilds the list before the window shows, and the
 * cells read their recipe from m_Recipes by index.
 */
#include "items/equip/EquipListWindow.h"

#include <algorithm>

#include "base/Format.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RecyclingList.h"
#include "frame/Main.h"
#include "items/equip/EquipAlbumInfoWindow.h"
#include "items/equip/EquipAlbumSlot.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {

namespace {

constexpr int kCountId = 9902;
constexpr int kListId = 9905;
constexpr int kSlotWeight = 100'000;
constexpr int kTierWeight = 100;

}  // namespace

int EquipListWindow::ListLevelSort(const MaterialMixTable& a, const MaterialMixTable& b) {
    return a.m_iSortValue < b.m_iSortValue ? -1 : a.m_iSortValue > b.m_iSortValue ? 1 : 0;
}

void EquipListWindow::InitGUI() {
    m_CurEquipCntLabel = &Find<Label>(kCountId);
    m_List = &Find<RecyclingList>(kListId);
    m_List->OnCreate([](Node& cell) { cell.Add<EquipAlbumSlot>(); });
    // The index goes straight into m_Recipes, so the list's count has to match that vector.
    m_List->OnFill([this](Node& cell, int index) {
        cell.Get<EquipAlbumSlot>()->SetData(m_Recipes[index], EqipSlotOpenType::EquipAlbum, ArmyType::Knight, -1);
    });
}

void EquipListWindow::OpenWindow() {
    UpdateList();
    Window::OpenWindow();
}

void EquipListWindow::CloseWindow() {
    // The details close with the album, and this runs even when the album itself is not visible.
    Main::m_EquipAlbumInfoWindow->CloseWindow();
    if (m_isVisible) Window::CloseWindow();
}

void EquipListWindow::UpdateList() {
    m_Recipes.clear();
    for (MaterialMixTable& recipe : Main::m_GameTableManager->m_MIX) {
        // Position 2 with index 3 gives 200,300. Positions stay apart while the index is below
        // 1,000, and recipes with equal keys keep their table order because the sort is stable.
        recipe.m_iSortValue = recipe.m_Armor_Pos * kSlotWeight + recipe.m_ArrayIndex * kTierWeight;
        m_Recipes.push_back(&recipe);
    }
    std::ranges::stable_sort(m_Recipes, [](const auto* a, const auto* b) { return ListLevelSort(*a, *b) < 0; });
    m_OwnedCount =
        static_cast<int>(std::ranges::count_if(m_Recipes, [](const auto* each) { return each->m_isHave[0]; }));
    m_CurEquipCntLabel->SetText(Format("{0} / {1}", m_OwnedCount, m_Recipes.size()));
    m_List->SetCount(static_cast<int>(m_Recipes.size()));
    m_List->ScrollToStart();
}

}  // namespace crownlane
