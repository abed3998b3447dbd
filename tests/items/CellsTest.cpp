/*
 * Checks single cells that are loaded from their layouts and hung under the user data's node, so
 * no window has to be opened. Each test feeds a cell through SetData and reads back its labels,
 * its active parts or the stage it offers.
 */
#include <gtest/gtest.h>

#include "engine/layout/Layouts.h"
#include "engine/scene/FindPart.h"
#include "engine/widgets/Label.h"
#include "frame/Main.h"
#include "frame/MessageBoxManager.h"
#include "items/materials/ItemSlot.h"
#include "items/runes/RuneExplainSlot.h"
#include "net/UserData.h"
#include "tables/data/GameTableManager.h"
#include "tools/drive/Driver.h"

namespace crownlane {
namespace {

TEST(ItemCells, AnItemCountsAgainstItsNeedAndOffersOnlyAStageWithinReach) {
    Driver driver({.m_Veteran = true});
    driver.Run("login");
    ItemSlot& cell = LoadLayout("ItemSlot", Main::m_UserData->GetNode()).Add<ItemSlot>();
    const GameTableManager& tables = *Main::m_GameTableManager;
    // Taking the item from a stage's drops makes sure that it has a stage for the shortcut to
    // find.
    MaterialItemTable& item = *tables.Find_MIT_Table(tables.Find_SST_Table(50)->m_DropItemIndex[0]);
    for (const auto& [owned, text] : {std::pair{4, "[ff0000]4[-]/5"}, {5, "[00ff00]5[-]/5"}}) {
        item.m_CurCnt = owned;
        cell.SetData(&item, ItemSlotOpenType::MakingPopUp, 5);
        EXPECT_EQ(FindPart<Label>(cell.GetNode(), "Count").Text(), text);
    }

    const StageStateTable* stage = cell.FindMITFirstStage();
    int& cleared = Main::m_UserData->m_UserInfo.m_iMaxClearNormalStageIndex;
    // Reach begins when the floor before the stage is cleared. For a stage on floor 10, a cleared
    // index of 8 offers nothing, and the increment to 9 below offers the stage.
    cleared = stage->m_Floor - 2;
    cell.ClickMITShortCut();
    EXPECT_EQ(Main::m_MessageBoxManager->m_EnterSST, nullptr);
    ++cleared;
    cell.ClickMITShortCut();
    EXPECT_EQ(Main::m_MessageBoxManager->m_EnterSST, stage);
}

TEST(ItemCells, AHerosRuneSlotIsFilledOpenOrLockedAtItsPrice) {
    Driver driver({.m_Veteran = true});
    driver.Run("login");
    Node& node = LoadLayout("RuneExplainSlot", Main::m_UserData->GetNode());
    RuneExplainSlot& row = node.Add<RuneExplainSlot>();
    row.m_RuneExplainSlotType = RuneExplainSlotType::Setting;
    row.m_iSlotIndex = 3;
    // An index such as 5 is a set rune, -1 an open empty slot and -2 a locked one. The locked case
    // comes last, and the price is read after it.
    for (const int rune : {5, -1, -2}) {
        row.SetData(rune);
        EXPECT_EQ(node.Find("Buttons")->IsActive(), rune == 5);
        EXPECT_EQ(node.Find("UnLock")->IsActive(), rune == -2);
    }
    EXPECT_EQ(FindPart<Label>(node, "UnLock/Amount").Text(), "5,000,000");
}

}  // namespace
}  // namespace crownlane
