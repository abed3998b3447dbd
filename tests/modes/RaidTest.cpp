/*
 * Tests the picker that lends friends' parties to a raid, and the clear states of the raid's
 * bosses. The picker keeps its choice in m_SelectedFriendList, whose order is the order of the
 * ticks and later decides the group each friend fights in. The check boxes only mirror that list
 * and are drawn again from it by UpdateWindow. The tests tap the rows through the driver and then
 * compare the list, the boxes and the fielded heroes.
 */
#include <gtest/gtest.h>

#include "battle/field/BattleManager.h"
#include "engine/widgets/Toggle.h"
#include "frame/Main.h"
#include "modes/raid/DefenseTownWindow.h"
#include "modes/raid/RaidFriendListWindow.h"
#include "tables/Char4Infos.h"
#include "tables/data/GameTableManager.h"
#include "tools/drive/Driver.h"

namespace crownlane {
namespace {

std::vector<std::string> ChosenIds() {
    std::vector<std::string> ids;
    for (const FriendPtr& chosen : Main::m_RaidFriendListWindow->m_SelectedFriendList) ids.push_back(chosen->m_UserID);
    return ids;
}

// Counts from 0, while the script's row paths count from 1: RowId(0) belongs to "7706/1". The slot
// must hold a friend, as its data is read without a check.
std::string RowId(int row) {
    return Main::m_RaidFriendListWindow->m_Slots.Slots()[static_cast<size_t>(row)]->m_pFriendData->m_UserID;
}

class RaidPicker : public ::testing::Test {
protected:
    void SetUp() override {
        // Ends with the picker open and its fourth row shown, which the tests tap by number.
        m_Driver.Run(
            "login\nwait 2\ntap 6113\ntap 15311\nuntil 7606/1\ntalk\ntap 7606/1/Attack\n"
            "until 7706/4\nwait 1");
    }

    Driver m_Driver{{.m_Veteran = true}};
};

TEST_F(RaidPicker, TicksKeepTheirOrderNeverTwiceAndAFourthIsRefused) {
    RaidFriendListWindow& picker = *Main::m_RaidFriendListWindow;
    m_Driver.Run("tap 7706/1/Check\ntap 7706/2/Check\ntap 7706/3/Check");
    const std::vector<std::string> three = {RowId(0), RowId(1), RowId(2)};
    EXPECT_EQ(ChosenIds(), three);
    // Each ID is followed by a comma, the last one included.
    EXPECT_EQ(picker.GetCurUsedFriendListString(), three[0] + "," + three[1] + "," + three[2] + ",");

    m_Driver.Run("tap 7706/4/Check\nexpect 7301 @192");
    EXPECT_EQ(ChosenIds(), three);
    // The refused tap must also take the tick back, or the box would show a friend who is not in
    // the list.
    EXPECT_FALSE(picker.m_Slots.Slots()[3]->m_CheckBox->IsOn());

    // Unticking and ticking again moves a friend to the end, which is its group in the battle.
    m_Driver.Run("tap 7706/1/Check\ntap 7706/1/Check");
    EXPECT_EQ(ChosenIds(), (std::vector<std::string>{three[1], three[2], three[0]}));

    // A rebuild, as the friends' reply brings, draws the boxes from the chosen list and adds nobody twice.
    picker.UpdateWindow();
    for (int row = 0; row < 4; ++row) EXPECT_EQ(picker.m_Slots.Slots()[row]->m_CheckBox->IsOn(), row < 3) << row;
    // Calls the handler directly, with the box already on and the friend already chosen; the list
    // has to stay at three.
    picker.ClickCheckbtn(*picker.m_Slots.Slots()[0]);
    EXPECT_EQ(ChosenIds().size(), 3u);
}

TEST_F(RaidPicker, FriendsUsedTodayAreHiddenAndIdsOfOneCharacterIgnored) {
    RaidFriendListWindow& picker = *Main::m_RaidFriendListWindow;
    const size_t all = picker.m_Slots.UsedCount();
    const std::string first = RowId(0);
    // The one-character "x" and the two empty elements are dropped, which leaves the one real ID.
    picker.UpdateRaidUsedFriendList("x," + first + ",,");
    EXPECT_EQ(picker.m_RaidUsedFriendList, std::vector<std::string>{first});
    // The new list takes effect on the rows when they are rebuilt, here and after the reset.
    picker.UpdateWindow();
    EXPECT_EQ(picker.m_Slots.UsedCount(), all - 1);
    EXPECT_NE(RowId(0), first);
    picker.RaidUsedFriendListReset();
    picker.UpdateWindow();
    EXPECT_EQ(picker.m_Slots.UsedCount(), all);
}

TEST_F(RaidPicker, TheChosenFriendsFightAsAlliedGroupsInTheOrderTicked) {
    m_Driver.Run("tap 7706/3/Check\ntap 7706/1/Check\ntap 7706/2/Check\ntap 7703\nuntil 14500\ntap 14525\nuntil 8500");
    const FriendList& chosen = Main::m_RaidFriendListWindow->m_SelectedFriendList;
    ASSERT_EQ(chosen.size(), 3u);
    // Rows 3, 1 and 2 were ticked, so the friend of row 3, RowId(2), leads group 1, row 1 group 2
    // and row 2 group 3.
    EXPECT_EQ(chosen[0]->m_UserID, RowId(2));
    for (int group = 1; group <= 3; ++group) {
        const FriendData& lent = *chosen[static_cast<size_t>(group - 1)];
        const Party team = ReadShownParty(lent.m_strChar4Infos, lent.m_CurSelectedChar, *Main::m_GameTableManager);
        const BattleManager::Heroes fielded = Main::m_BattleManager->GroupHeroes(true, group);
        for (size_t slot = 0; slot < team.size(); ++slot) {
            // Empty places must match as well; the ASSERT also ends the test before a missing hero
            // would be read.
            ASSERT_EQ(fielded[slot] != nullptr, team[slot] != nullptr) << group << "/" << slot;
            if (team[slot]) {
                EXPECT_EQ(fielded[slot]->m_UniqueIndex, team[slot]->m_UniqueIndex) << group << "/" << slot;
            }
        }
    }
}

TEST(DefenseTownWindow, AClearStateListChangesOnlyTheBossesItNames) {
    Driver driver({.m_Veteran = true});
    driver.Run("login\nwait 2");
    const Table<RaidBossTable>& bosses = Main::m_GameTableManager->RaidBosses();
    // The checks below read the first three places, so the table needs at least that many.
    ASSERT_GE(bosses.SlotCount(), 3);
    DefenseTownWindow& raid = *Main::m_DefenseTownWindow;
    raid.ResetRaidCurClearState();
    raid.UpdateRaidCurClearState("1,,2");
    // The states go from 1, 0, 2 to 2, 0, 2: an empty element leaves its boss as it was instead of
    // setting it to 0.
    raid.UpdateRaidCurClearState("2,,");
    EXPECT_EQ(bosses.At(0)->m_isClear, 2);
    EXPECT_EQ(bosses.At(1)->m_isClear, 0) << "an empty element";
    EXPECT_EQ(bosses.At(2)->m_isClear, 2) << "beyond a short list";
    raid.ResetRaidCurClearState();
    for (int place = 0; place < bosses.SlotCount(); ++place) EXPECT_EQ(bosses.At(place)->m_isClear, 0);
}

}  // namespace
}  // namespace crownlane
