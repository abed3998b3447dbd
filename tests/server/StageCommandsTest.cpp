/*
 * Plays stages by command and checks what a start charges and grants and what an end pays. The
 * start's reply already holds the drops, coins and experience of a win, and the end sends back its
 * count and stage. The tests make the end claim other amounts and compare the payment with the
 * start's reply.
 */
#include <gtest/gtest.h>

#include "tables/data/GameTableManager.h"
#include "tables/data/StageRules.h"
#include "tests/support/TestServer.h"

namespace crownlane::server {
namespace {

class StageCommands : public testing::Test {
protected:
    ReplyPacket Start(int floor, bool eliteCycle = false, bool eliteBoss = false) {
        return m_Server.Send(
            "startstage", {{"StageIndex", floor}, {"isEliteNormalDungeon", eliteCycle}, {"isEliteDungeon", eliteBoss}});
    }

    // The default drops claim 99 of each of four items, so a server that believed the claim would
    // fail the checks on materials.
    ReplyPacket End(const ReplyRow& start, bool won, int coins, int exp, const std::string& drops = "99,99,99,99") {
        return m_Server.Send("stageclear", {{"StageStartCnt", start.Int(1)},
                                            {"StageIndex", start.Int(2)},
                                            {"isClear", won},
                                            {"DropCoinCnt", coins},
                                            {"ExpValue", exp},
                                            {"ItemDropCnt", drops}});
    }

    TestServer m_Server;
};

TEST_F(StageCommands, AWinPaysWhatWasGrantedOnceAndOutlivesARestart) {
    const Account before = m_Server.Me();
    const ReplyRow start = Start(0).Row();
    const std::vector<int> drops = start.Ints(3);
    ASSERT_EQ(drops.size(), 4u);
    EXPECT_EQ(start.Long(6), before.Balance(Currency::Ticket) - 1);

    // The restart falls between start and end, so the grant has to come from the store and not
    // from memory.
    m_Server.Restart();
    const ReplyRow end = End(start, true, 1'000'000, 1'000'000).Row();
    const Account after = m_Server.Me();
    // The end claimed a million coins and a million experience, yet the gold grows by what the
    // start granted.
    EXPECT_EQ(end.Long(1), before.Gold() + start.Int(4));
    EXPECT_EQ(end.Int(3), 0);
    EXPECT_EQ(after.m_Heroes.at(after.m_Decks.m_Party[0]).m_Exp, start.Int(5));
    const int item = m_Server.Tables().Find_SST_Table(0)->m_DropItemIndex[0];
    EXPECT_EQ(after.m_Belongings.m_Materials[item], before.m_Belongings.m_Materials[item] + drops[0]);

    // The same end does not pay twice, while the win has opened floor 1.
    EXPECT_FALSE(End(start, true, 1, 1).IsOk());
    EXPECT_TRUE(Start(1).IsOk());
}

TEST_F(StageCommands, ALossPaysTheKillsAndOpensNothing) {
    const Account before = m_Server.Me();
    const ReplyRow abandoned = Start(0).Row();
    const ReplyRow start = Start(0).Row();
    // The second start has replaced the first, whose count no longer ends anything. The negative
    // coins are refused too, but they do not use up the start, since the next end still pays.
    EXPECT_FALSE(End(abandoned, true, 1, 1).IsOk());
    EXPECT_FALSE(End(start, false, -5, 1).IsOk());

    EXPECT_EQ(End(start, false, 7, 3).Row().Long(1), before.Gold() + 7);
    EXPECT_EQ(m_Server.Me().m_Belongings, before.m_Belongings);
    EXPECT_FALSE(Start(1).IsOk());
}

TEST_F(StageCommands, RefusesWhatIsNotOpenOrPaidFor) {
    for (const int floor : {-1, 1, 700, kIntroBattleFloor}) EXPECT_FALSE(Start(floor).IsOk()) << floor;
    // Floor 0 is open in the normal cycle, so here the elite flag is what gets refused.
    EXPECT_FALSE(Start(0, true).IsOk());
    m_Server.Arrange([](Call& call) { call.account.Pay(Currency::Ticket, call.account.Balance(Currency::Ticket)); });
    EXPECT_FALSE(Start(0).IsOk());
}

TEST_F(StageCommands, AnEliteBossGivesCardPiecesTenTimesADay) {
    m_Server.Arrange([](Call& call) {
        call.account.m_Progress.m_MaxClearNormalStage = 699;
        call.account.m_Progress.m_MaxClearEliteStage = 8;
    });
    // Floor 9 with both flags is accepted below, so these two fail for the floor already cleared
    // and for the missing cycle flag. They must not count as entries either, or the loop would run
    // out early.
    EXPECT_FALSE(Start(8, true, true).IsOk());
    EXPECT_FALSE(Start(9, false, true).IsOk());

    const int hero = m_Server.Tables().Find_WMT_Table(0)->m_DropCardIndex;
    for (int entry = 0; entry < kEliteBossEntriesPerDay; ++entry) {
        const ReplyRow end = End(Start(9, true, true).Row(), true, 0, 0).Row();
        EXPECT_EQ(end.Int(11), hero);
        EXPECT_EQ(end.Int(12), 1);
    }
    EXPECT_EQ(m_Server.Me().m_Belongings.m_CardPieces[hero], kEliteBossEntriesPerDay);
    EXPECT_FALSE(Start(9, true, true).IsOk());
}

}  // namespace
}  // namespace crownlane::server
