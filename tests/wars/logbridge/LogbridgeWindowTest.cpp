/*
 * Drives the bridge window, its manager and its ranking list with hand-written replies after a
 * scripted login. The fixture opens the window through the driver; each test then passes a reply
 * straight to a handler and reads labels, buttons and fields by node id. The windows are reached
 * through global pointers in Main, which are used only after the script has run.
 */
#include <gtest/gtest.h>

#include "battle/stage/Stage.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "frame/ErrorList.h"
#include "frame/Main.h"
#include "frame/Text.h"
#include "modes/ranked/SimpleRankingSlot.h"
#include "protocol/ReplyPacket.h"
#include "tools/drive/Driver.h"
#include "wars/logbridge/LogBridgeManager.h"
#include "wars/logbridge/LogbridgeSimpleRankingWindow.h"
#include "wars/logbridge/LogbridgeWindow.h"

namespace crownlane {
namespace {

/// A bridge of the players 11 to 15, with those beaten whose flags are 1.
ReplyPacket BridgeReply(const std::string& beaten, int attacks, double elapsed = 10) {
    // The header block carries the elapsed seconds, the list of opponent ids, their beaten flags
    // and the attacks left. The order of the ids decides which card an opponent gets, and the
    // flags follow the same order.
    std::string text = "getlogbridgeinfo?1&" + std::to_string(elapsed) + "`11,12,13,14,15`" + beaten + "`" +
                       std::to_string(attacks) + "`900`0`0&";
    for (int id = 11; id <= 15; ++id) text += std::to_string(id) + "`Foe" + std::to_string(id) + "`0``100`0`0`0&";
    return *ReplyPacket::Parse(text);
}

struct BridgeRun : testing::Test {
    LogbridgeWindow& Open() {
        // Waiting for 7124, the last of the five cards 7120 to 7124, makes sure that the window is
        // up before a test touches it.
        m_Driver.Run("login\nwait 2\ntap 6113\ntap 15312\nuntil 7124\nwait 1.5");
        return *Main::m_LogbridgeWindow;
    }
    std::string TextOf(int id) { return Main::m_LogbridgeWindow->FindNode(id).Get<Label>()->Text(); }
    bool IsShown(int id) { return Main::m_LogbridgeWindow->FindNode(id).IsActive(); }

    Driver m_Driver{{.m_Veteran = true}};
};

// Reward and reset are on only in the case where all five are beaten. The third case sends just
// three flags, to cover a list that is too short.
TEST_F(BridgeRun, TheLabelsAndGatesFollowTheBeatenFlagsAndTheAttacksLeft) {
    LogbridgeWindow& window = Open();
    const struct {
        const char* m_Beaten;
        int m_Attacks;
        bool m_RewardOn;
        bool m_ResetShown;
    } cases[] = {{"1,1,1,1,0", 1, false, false}, {"1,1,1,1,1", 0, true, true}, {"0,0,1", 3, false, false}};
    for (const auto& bridge : cases) {
        window.RES_getlogbridgeinfo(BridgeReply(bridge.m_Beaten, bridge.m_Attacks));
        EXPECT_EQ(window.FindNode(7103).Get<Button>()->IsEnabled(), bridge.m_RewardOn) << bridge.m_Beaten;
        EXPECT_EQ(IsShown(7105), bridge.m_ResetShown) << bridge.m_Beaten;
        EXPECT_EQ(TextOf(7104), std::to_string(bridge.m_Attacks) + " / 7");
        EXPECT_EQ(TextOf(7107), "-") << "rank 0 is none";
    }
    // The window still holds the last case, "0,0,1". Card 7122 has index 2 and is beaten; card
    // 7124 has index 4, for which there is no flag.
    EXPECT_FALSE(window.FindNode(7122).Find("Show/Battle")->IsActive()) << "a beaten place offers no battle";
    EXPECT_TRUE(window.FindNode(7124).Find("Show/Battle")->IsActive()) << "a place beyond a short list is not beaten";
}

TEST_F(BridgeRun, EnemyRowsFindTheirCardsByTheListsFirstFiveIds) {
    LogbridgeWindow& window = Open();
    std::string text = "getlogbridgeinfo?1&10`11,12,13,14,15,16`0`7`900`0`0&";
    // The rows come in reverse, 16 down to 11, so a card filled by row order would show the wrong
    // name. Id 11 is first in the list and must land on card 7120.
    for (int id = 16; id >= 11; --id) text += std::to_string(id) + "`Foe" + std::to_string(id) + "`0``100`0`0`0&";
    window.RES_getlogbridgeinfo(*ReplyPacket::Parse(text));
    for (int place = 0; place < 5; ++place) {
        EXPECT_EQ(window.FindNode(7120 + place).Find("Show/Name")->Get<Label>()->Text(),
                  "Foe" + std::to_string(11 + place));
    }
    EXPECT_EQ(window.GetEnemySortIndex("16"), -1) << "a sixth id names no card";
}

TEST_F(BridgeRun, TheTimerCountsFromTheBridgeReplyAndShowsTimeUpFromAnHour) {
    LogbridgeWindow& window = Open();
    // If the timer counted from the login, 7200 s would be well past the hour and the label would
    // say that time is up.
    window.m_LastCheckTime -= 7200;  // as if the login had been two hours ago
    window.RES_getlogbridgeinfo(BridgeReply("0,0,0,0,0", 7, 0.5));
    m_Driver.Run("wait 1.2");
    // The reply says 0.5 s and another 1.2 s pass, which leaves 3600 - 1.7 = 3598.3 s, shown as
    // 59:58.
    EXPECT_EQ(TextOf(7102), "59:58") << "not over at once";
    // With 0.8 s left the label still shows 00:00; the text for time up appears only at the full
    // hour.
    const std::pair<double, std::string> cases[] = {{3599.2, "00:00"}, {3600, ErrorList::GetErrorText(Text::TimeUp)}};
    for (const auto& [elapsed, text] : cases) {
        window.m_BridgeElapsedTime = elapsed;
        // The update timer is cleared so that this single Update call rewrites the label.
        window.m_fUpdateTime = 0;
        window.Update();
        EXPECT_EQ(TextOf(7102), text) << elapsed;
    }
}

TEST_F(BridgeRun, EnterWaitsForTheChosenEnemysHeroes) {
    Open();
    LogBridgeManager& manager = *Main::m_LogBridgeManager;
    // Without the chosen opponent's heroes, opening the stage must do nothing. The flag is cleared
    // by hand to reach that state.
    manager.m_EnemyReady = false;
    manager.OpenLogBridgeStage();
    EXPECT_NE(Main::m_Stage->m_StageType, StageType::LogBridge) << "no battle against the last opponent or nobody";
    manager.RES_getlogbridgeenemycharinfo(*ReplyPacket::Parse("getlogbridgeenemycharinfo?0&"));
    EXPECT_FALSE(manager.m_EnemyReady) << "a refused reply leaves enter waiting";
}

TEST_F(BridgeRun, TheRankingIsAskedOnceAndRefreshedAtMostEveryTwoSeconds) {
    Open();
    LogbridgeSimpleRankingWindow& ranking = *Main::m_LogbridgeSimpleRankingWindow;
    EXPECT_FALSE(ranking.m_CallOnce);
    const size_t rows = ranking.m_RankingList.size();
    // There must be more rows than the two sent below, or there would be no surplus rows to hide.
    ASSERT_GT(rows, 3U);
    ranking.RES_logbridgeranking(*ReplyPacket::Parse("logbridgeranking?1&7`Ann`30&8`Bob`20&"));
    EXPECT_EQ(ranking.m_RankingList.size(), 2U);
    // The reply carries no rank; it follows from the position, so Bob at index 1 is second.
    EXPECT_EQ(ranking.m_RankingList[1].m_Ranking, 2);
    EXPECT_EQ(std::ranges::count(ranking.m_SlotList, true, [](const SimpleRankingSlot* slot) { return slot->m_isUse; }),
              2)
        << "the surplus rows are hidden";
    // A reply without entries empties the list and does not keep the old one.
    ranking.RES_logbridgeranking(*ReplyPacket::Parse("logbridgeranking?1&"));
    EXPECT_TRUE(ranking.m_RankingList.empty());

    ranking.ClickListReflash();
    // The time of the last accepted click shows whether a later one was taken. After 1 s it is
    // unchanged; after about 2.5 s it has moved on.
    const double accepted = ranking.fLastReflashTime;
    ASSERT_GT(accepted, 0);
    m_Driver.Run("wait 1");
    ranking.ClickListReflash();
    EXPECT_EQ(ranking.fLastReflashTime, accepted) << "within 2 s";
    m_Driver.Run("wait 1.5");
    ranking.ClickListReflash();
    EXPECT_GT(ranking.fLastReflashTime, accepted);
}

}  // namespace
}  // namespace crownlane
