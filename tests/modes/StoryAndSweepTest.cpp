/*
 * Plays story chapter claims and stage sweeps through a scripted client. The tests set progress or
 * rubies directly in the live objects behind Main, then let the driver tap widgets by number and
 * check what they show. A window takes up such a change when it is opened or updated, so the
 * change comes first.
 */
#include <gtest/gtest.h>

#include "engine/widgets/Button.h"
#include "frame/Main.h"
#include "items/materials/ItemSlot.h"
#include "modes/StoryQuestLobbyWindow.h"
#include "modes/map/SotangResultWindow.h"
#include "modes/map/SotangWindow.h"
#include "net/UserData.h"
#include "tables/data/GameTableManager.h"
#include "tools/drive/Driver.h"

namespace crownlane {
namespace {

class StoryAndSweepTest : public testing::Test {
protected:
    StoryAndSweepTest() { m_Driver.Run("login"); }

    Driver m_Driver{{.m_Veteran = true}};
};

TEST_F(StoryAndSweepTest, ARefusedOrLostClaimLeavesAWayOutOfTheChapter) {
    for (const std::string mishap : {"reply getstoryquestreward getstoryquestreward?0&", "lose getstoryquestreward"}) {
        m_Driver.Run("tap 7906");
        EXPECT_FALSE(m_Driver.Shows("7821"));
        m_Driver.Run(mishap + "\ntap 7820\ntap 7821\ngone 7800");
    }
}

TEST_F(StoryAndSweepTest, TheLobbysCardCountsReadyChaptersAndGoesAfterTheLast) {
    const GameTableManager& tables = *Main::m_GameTableManager;
    StoryQuestLobbyWindow& card = *Main::m_StoryQuestLobbyWindow;
    int& cleared = Main::m_UserData->m_UserInfo.m_iMaxClearNormalStageIndex;
    // A threshold that is just met counts, so reaching entry 1's stage makes two chapters ready.
    cleared = tables.Find_SQT_Table(1)->m_NeedClearStageIndex;
    card.UpdateWindow();
    m_Driver.Run("expect 7903 2");

    card.SetServerLastGetSQTIndex(1);
    card.UpdateWindow();
    m_Driver.Run("gone 7902 0\ntap 7906\nexpect 7802 Chapter 3. *\ngone 7820 0\ntap 7821");

    // Stage indices start at 0, so 70 areas of 10 stages end at 699.
    cleared = kAreaCount * kStagesPerArea - 1;
    card.SetServerLastGetSQTIndex(tables.m_SQT.Records().back()->m_Index);
    card.UpdateWindow();
    EXPECT_FALSE(m_Driver.Shows("7900"));
}

TEST_F(StoryAndSweepTest, TheRunsAreWhatTheRubiesCover) {
    const auto open = [](int rubies) {
        Main::m_UserData->m_JewelController.SetValue(rubies);
        Main::m_SotangWindow->OpenWindow(*Main::m_GameTableManager->Find_SST_Table(0));
    };
    open(2500);
    // At 10 rubies a run, 2500 would pay for 250 runs, yet the slider stops at 100.
    m_Driver.Run("expect 14804 1\ndrag 14805 400 0\nexpect 14804 100");
    open(79);
    m_Driver.Run("expect 14804 7\nexpect 14807 70");
    open(15);
    m_Driver.Run("expect 14804 1\ngone 14805 0");
    open(9);
    m_Driver.Run("expect 14804 0");
    EXPECT_FALSE(Main::m_SotangWindow->Find<Button>(14808).IsEnabled());
}

TEST_F(StoryAndSweepTest, ASweepShowsAndCreditsOnlyItsOwnDrops) {
    m_Driver.Run("tap 6109\ntalk\ntap 1580\ntap 9220\ntalk\ntap 9310");
    const auto sweep = [this](const std::string& drops) {
        // The reply has to be set up before the tap that sends the request. Its drop lists pair up
        // by position: "1,2`3,4" means 3 of material 1 and 4 of material 2.
        m_Driver.Run("reply startsotang startsotang?1&`0`5`100`900`500`1`0`1`" + drops + "&\ntap 14596\ntap 14808");
    };
    const MaterialItemTable& first = *Main::m_GameTableManager->Find_MIT_Table(1);
    const int owned = first.m_CurCnt;
    sweep("1,2`3,4");
    EXPECT_NE(Main::m_SotangResultWindow->Find<ItemSlot>(14921).m_pMIT, nullptr);
    m_Driver.Run("tap 14982");
    sweep("1`2");
    EXPECT_EQ(Main::m_SotangResultWindow->Find<ItemSlot>(14921).m_pMIT, nullptr);
    // 3 came from the first sweep and 2 from the second.
    EXPECT_EQ(first.m_CurCnt, owned + 5);
}

}  // namespace
}  // namespace crownlane
