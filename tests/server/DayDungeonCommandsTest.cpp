/*
 * Starts and ends day dungeon runs on a test server and checks what the account gains. A start's
 * reply row carries the run's number, its floor and the rolled rewards, and an end must send the
 * number and floor back, so both ending helpers take that row. The client's own coins, experience
 * and drops are claims, and account snapshots from before and after show what was really paid.
 */
#include <gtest/gtest.h>

#include "server/core/Calendar.h"
#include "tables/data/DayDungeonRules.h"
#include "tables/data/StageRules.h"
#include "tests/support/TestServer.h"

namespace crownlane::server {
namespace {

constexpr int kSunday = kFirstDayDungeonFloor;
constexpr int kShard = 97;
constexpr int kBestStone = 4;

class DayDungeonCommands : public testing::Test {
protected:
    DayDungeonCommands() {
        // The sixty starts of the last test are paid from this grant and whatever the account
        // already holds.
        m_Server.Arrange([](Call& call) { call.account.Grant(Currency::Ticket, 10'000); });
    }

    ReplyPacket Start(int floor = kSunday) { return m_Server.Send("startdaydungeon", {{"StageIndex", floor}}); }

    // The default claims 99 of each drop, so a test that sees the rolled amounts paid knows the
    // claim was not taken.
    ReplyPacket End(const ReplyRow& start, bool won, int coins, int exp, const std::string& drops = "99,99,99,99") {
        return m_Server.Send("daydungeonclear", {{"StageStartCnt", start.Int(1)},
                                                 {"StageIndex", start.Int(2)},
                                                 {"isClear", won},
                                                 {"DropCoinCnt", coins},
                                                 {"ExpValue", exp},
                                                 {"ItemDropCnt", drops}});
    }

    /// Whether the end of that start is refused and changes nothing.
    bool RefusesEnd(const ReplyRow& start, int coins = 0, int exp = 0, const std::string& command = "daydungeonclear") {
        return m_Server.Refuses(command, {{"StageStartCnt", start.Int(1)},
                                          {"StageIndex", start.Int(2)},
                                          {"isClear", 1},
                                          {"DropCoinCnt", coins},
                                          {"ExpValue", exp}});
    }

    TestServer m_Server{TestServer::kVeteran};
};

TEST_F(DayDungeonCommands, AStartCostsTheTicketsAndAClearPaysAtMostTheRollOnce) {
    const Account before = m_Server.Me();
    const ReplyRow start = Start(kSunday + 3).Row();
    EXPECT_EQ(start.Int(2), kSunday + 3);
    EXPECT_EQ(start.Long(6), before.Balance(Currency::Ticket) - kDayDungeonTickets);
    EXPECT_EQ(start.Int(7), ServerDate(static_cast<Moment>(m_Server.m_Clock.Now())).Weekday());
    const std::vector<int> drops = start.Ints(3);
    ASSERT_EQ(drops.size(), 4u);

    // The run is still open, so it and its roll must outlive a restart for the end below to pay.
    m_Server.Restart();
    const ReplyRow end = End(start, true, 1'000'000, 1'000'000).Row();
    const Account after = m_Server.Me();
    EXPECT_EQ(end.Long(1), before.Gold() + start.Int(4));
    EXPECT_EQ(end.Int(2), start.Int(1));
    EXPECT_EQ(after.m_Belongings.m_Materials[kShard], before.m_Belongings.m_Materials[kShard] + drops[2]);
    // The first drop's material depends on the floor, so its index is read from the stage table.
    const int crest = m_Server.Tables().Find_SST_Table(kSunday + 3)->m_DropItemIndex[0];
    EXPECT_EQ(after.m_Belongings.m_Materials[crest], before.m_Belongings.m_Materials[crest] + drops[0]);
    EXPECT_EQ(after.m_Belongings.m_SummonStones[kBestStone], before.m_Belongings.m_SummonStones[kBestStone] + 1);
    // The first end closed the run, so the same row cannot be paid twice.
    EXPECT_FALSE(End(start, true, 0, 0).IsOk());
}

TEST_F(DayDungeonCommands, ADefeatPaysWhatTheKillsBroughtAndNoDrops) {
    const Account before = m_Server.Me();
    const ReplyRow start = Start().Row();
    // Seven reported coins come to seven gold. The request still claims 99 of each drop, so the
    // equal materials and stones below show that a defeat ignores that claim.
    EXPECT_EQ(End(start, false, 7, 3).Row().Long(1), before.Gold() + 7);
    const Account after = m_Server.Me();
    EXPECT_EQ(after.m_Belongings.m_Materials, before.m_Belongings.m_Materials);
    EXPECT_EQ(after.m_Belongings.m_SummonStones, before.m_Belongings.m_SummonStones);
}

TEST_F(DayDungeonCommands, ForgedRequestsAreRefusedOrCutBackAndGainNothing) {
    EXPECT_TRUE(m_Server.Refuses("daydungeonclear", {{"StageStartCnt", 1}, {"StageIndex", kSunday}, {"isClear", 1}}));
    for (const int floor : {kSunday - 1, kLastDayDungeonFloor + 1, 0, kIntroBattleFloor}) {
        EXPECT_TRUE(m_Server.Refuses("startdaydungeon", {{"StageIndex", floor}})) << floor;
    }

    // The second start replaces the first, so the older row is refused although its run was not
    // ended.
    const ReplyRow old = Start().Row();
    const ReplyRow start = Start().Row();
    EXPECT_TRUE(RefusesEnd(old));
    EXPECT_TRUE(RefusesEnd(start, -1));
    EXPECT_TRUE(RefusesEnd(start, 0, -1));
    const ReplyPacket stage =
        m_Server.Send("startstage", {{"StageIndex", 0}, {"isEliteNormalDungeon", 0}, {"isEliteDungeon", 0}});
    EXPECT_TRUE(RefusesEnd(stage.Row()));
    // The two kinds of run do not mix: a stage's row is refused by the day dungeon's clear above,
    // and a day dungeon's row by the stage's clear here.
    EXPECT_TRUE(RefusesEnd(Start().Row(), 0, 0, "stageclear"));

    // Paying all but 99 leaves exactly 99 tickets, too few for one start.
    m_Server.Arrange(
        [](Call& call) { call.account.Pay(Currency::Ticket, call.account.Balance(Currency::Ticket) - 99); });
    EXPECT_TRUE(m_Server.Refuses("startdaydungeon", {{"StageIndex", kSunday}}));
}

TEST_F(DayDungeonCommands, NowAndThenAClearFindsAHeroThatTheRosterThenHolds) {
    int found = 0;
    // Finds are random, so the test sets bounds: 1 to 19 in sixty clears pass. Below, at() throws
    // if the roster lacks the hero that the reply numbered.
    for (int run = 0; run < 60; ++run) {
        const ReplyRow end = End(Start().Row(), true, 0, 0, "").Row();
        if (end.Int(5) != 1) continue;
        ++found;
        const Account me = m_Server.Me();
        const Hero& hero = me.m_Heroes.at(end.Int(7));
        EXPECT_EQ(hero.m_CharIndex, end.Int(6));
        EXPECT_EQ(hero.m_Grade, end.Int(8));
        EXPECT_EQ(hero.m_Exp, end.Int(9));
    }
    EXPECT_GT(found, 0);
    EXPECT_LT(found, 20);
}

}  // namespace
}  // namespace crownlane::server
