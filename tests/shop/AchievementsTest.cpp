/*
 * Plays the achievement list through the driver and checks row order, captions and claims. The
 * tests read and write the client's records in the shared table manager, so counters must be set
 * after the login and before the window opens. A row's node name is its sort key, which is how the
 * order is checked.
 */
#include <gtest/gtest.h>

#include "base/Format.h"
#include "engine/scene/FindPart.h"
#include "engine/widgets/Label.h"
#include "frame/Main.h"
#include "net/UserData.h"
#include "shop/AchievementListWindow.h"
#include "tables/data/AchievementRules.h"
#include "tables/data/GameTableManager.h"
#include "tools/drive/Driver.h"

namespace crownlane {
namespace {

AchievementTable& Record(int index) { return *Main::m_GameTableManager->Find_ACV_Table(index); }

/// The name by which the grid orders the row of that record.
std::string SortKey(int index) {
    // Slots that are not in use are passed over, since they may still point to a record.
    for (const AchievementListSlot* slot : Main::m_AchievementListWindow->Rows().Slots()) {
        if (slot->m_isUse && slot->m_pACV == &Record(index)) return slot->GetNode().Name();
    }
    return "";
}

/// The n-th row of the list, counted from 1, in the order of the records.
std::string Row(int index, const char* part) { return Format("7402/{0}/{1}", index + 1, part); }

TEST(Achievements, RowsShowTheStepAndSortWithTheMostToClaimFirst) {
    Driver driver({.m_Veteran = true});
    driver.Run("login\nwait 1");
    // With all records at zero, the notice count below comes from the three set here alone: 1 + 0
    // + 2 = 3.
    for (AchievementTable& record : Main::m_GameTableManager->m_ACV) record.m_CurCnt = record.m_CurGetRewardCnt = 0;
    Record(kStagesWon).m_CurCnt = 25;  // N = 10: one step to claim of two reached
    Record(kStagesWon).m_CurGetRewardCnt = 1;
    Record(kStagesLost).m_CurCnt = 25;
    Record(kStagesLost).m_CurGetRewardCnt = 2;
    Record(kSkillsUsed).m_CurCnt = 450;  // N = 200: two steps
    Main::m_AchievementListWindow->OpenWindow();
    driver.Run("until 7400");
    EXPECT_EQ(Main::m_AchievementListWindow->m_LobbyNoticeCnt, 3);
    // Each claimable step takes 1000 off the key, and the percentage of the next step is taken off
    // too: 450 is two steps of 200 and 50 over, so 2000 and 25. Padding to seven digits makes the
    // order of the texts that of the numbers, so more to claim sorts first.
    EXPECT_EQ(SortKey(kSkillsUsed), Format("{0:0000000}", 9'999'999 - 2000 - 25 - kSkillsUsed));
    EXPECT_EQ(SortKey(kStagesWon), Format("{0:0000000}", 9'999'999 - 1000 - 50 - kStagesWon));
    EXPECT_LT(SortKey(kStagesWon), SortKey(kStagesLost));
    // 25 is two steps of 10 with 5 left over, hence 5/10, while the total stays 25.
    driver.Run(Format("expect {0} 5/10\nexpect {1} 25\nexpect {2} Claim x1", Row(kStagesWon, "Gauge/Progress"),
                      Row(kStagesWon, "Total"), Row(kStagesWon, "Claim")));
    driver.Run(Format("expect {0} @211\ndisabled {0}", Row(kStagesLost, "Claim")));
    EXPECT_EQ(Main::m_AchievementListWindow->Rows().UsedCount(), 26u);
}

TEST(Achievements, AClaimIsPaidToItsOwnRowWhenAnotherIsTappedBeforeTheReply) {
    Driver driver({.m_Veteran = true});
    driver.Run("login\nwait 1");
    Main::m_AchievementListWindow->OpenWindow();
    driver.Run("until 7400\nwait 1");
    const int first = kStagesFought;
    const int second = kStagesWon;
    const int firstPaid = Record(first).m_CurGetRewardCnt;
    const int secondPaid = Record(second).m_CurGetRewardCnt;
    // Worked out before the tap, because the reply changes the paid count it depends on.
    const int steps = ClaimableSteps(Record(first).m_CurCnt, firstPaid, Record(first).NeedCnts);
    const std::int64_t rubies = Main::m_UserData->m_JewelController.GetValue();
    // The delay holds back the first reply, so the second row is tapped while the first claim is
    // still open.
    driver.Run("delay getachievementreward 1\ntap 7402/1/Claim\ntap 7402/2/Claim\nwait 3");
    EXPECT_EQ(Record(first).m_CurGetRewardCnt, firstPaid + steps);
    EXPECT_GT(Record(second).m_CurGetRewardCnt, secondPaid);
    EXPECT_GT(Main::m_UserData->m_JewelController.GetValue(), rubies);
    // After a restart the server says the same.
    driver.Run("restart\nlogin\nwait 1");
    EXPECT_EQ(Record(first).m_CurGetRewardCnt, firstPaid + steps);
}

}  // namespace
}  // namespace crownlane
