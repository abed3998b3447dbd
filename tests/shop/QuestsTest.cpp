/*
 * Gives the quest window a scripted state reply and checks the order of its rows, their captions
 * and a claim that comes too early.
 */
#include <gtest/gtest.h>

#include "engine/widgets/Label.h"
#include "frame/Main.h"
#include "shop/QuestWindow.h"
#include "tables/data/GameTableManager.h"
#include "tools/drive/Driver.h"

namespace crownlane {
namespace {

DayQuestTable& Quest(int index) { return *Main::m_GameTableManager->Find_DQT_Table(index); }

// The quest indices in the order of the rows, without slots that are not in use.
std::vector<int> ShownOrder() {
    std::vector<int> order;
    for (const QuestListSlot* slot : Main::m_QuestWindow->Rows().Slots()) {
        if (slot->m_isUse) order.push_back(slot->m_pDQT->m_iIndex);
    }
    return order;
}

TEST(Quests, ListCompleteThenStartedThenUntouchedThenClaimed) {
    Driver driver({.m_Veteran = true});
    driver.Run("login\nwait 1");
    // 9, 5 and 3 are complete, 1 started, 2 claimed.
    driver.Run(
        "reply getdayqueststate getdayqueststate?1&`0,1,3,1,0,9,0,0,0,7`0,0,1&\ntap 31300\ntap 6194\nuntil 13400");
    // Within a group the index decides: 3, 5, 9 complete, 1 started, 0, 4, 6, 7, 8 untouched, 2
    // claimed. The reply's second list ends after quest 2, and the quests beyond it count as
    // unclaimed.
    EXPECT_EQ(ShownOrder(), (std::vector<int>{3, 5, 9, 1, 0, 4, 6, 7, 8, 2}));
    driver.Run("expect 13406/3/Title Play the card game (1/1)\nexpect 13406/3/Claim Claim\nexpect 13406/10/Claim Done");
    // The fourth row is quest 1, which is only started, so its claim button answers with a text.
    driver.Run("until 13406/10/Done\ngone 13406/1/Done\ntap 13406/4/Claim\nexpect 7399 @20572");
    // An empty list, or an empty element, leaves the progress as it was.
    QuestWindow& window = *Main::m_QuestWindow;
    window.LoadDayQuestState("");
    window.LoadDayQuestState(",,,");
    EXPECT_EQ(Quest(1).m_CurState, 1);
}

}  // namespace
}  // namespace crownlane
