/*
 * Climbs the test tower by command and checks its prices, rewards, ranking and refusals. A start
 * charges rubies and answers a count, and the end sends that count back with the number of floors
 * cleared and a code from the tower's table. The expected rewards are summed from the same table,
 * so the tests follow a change of its figures. The account lives in the fixture's server, so the
 * second climb of a test costs the second price of the day.
 */
#include <gtest/gtest.h>

#include "tables/data/TowerRules.h"
#include "tests/support/TestServer.h"

namespace crownlane::server {
namespace {

class TowerCommands : public testing::Test {
protected:
    int Floors() const { return TowerFloorCount(m_Server.Tables()); }
    int CodeOf(int floor) const { return m_Server.Tables().Find_TST_Table(floor)->m_iCode; }

    int Start() {
        return m_Server.Send("starttesttower", {{"StageStartCnt", 0}, {"VerCheck12", "check"}}).Row().Int(1);
    }

    /// The keys of a climb that cleared `cleared` floors.
    ReplyPacket End(int startCount, int cleared, int premium = 0, int code = -1) {
        // The code belongs to the floor where the climb stopped. Floors count from 0, so 3 cleared
        // floors are 0, 1 and 2 and the code is that of floor 3. A full climb has no next floor
        // and takes the last one's code.
        const int floor = std::min(cleared, Floors() - 1);
        return m_Server.Send("endtesttower", {{"PremiumRevival", premium},
                                              {"StageStartCnt", startCount},
                                              {"iSelectedPetIndex", -1},
                                              {"AttackPoint", cleared},
                                              {"Code", code < 0 ? CodeOf(floor) : code},
                                              {"PlayTime", 95}});
    }

    /// The enchant stones, gold and rune pieces of the floors below `cleared`.
    std::array<std::int64_t, 3> Rewards(int cleared) const {
        // Rewards(3) adds up floors 0, 1 and 2, and Rewards(0) is all zeros. The reply lists the
        // same gains in another order, rune pieces first, then stones and gold, so the indexes
        // differ in the checks. The count must not exceed Floors(), as the record is used without
        // a check for null.
        std::array<std::int64_t, 3> sum{};
        for (int floor = 0; floor < cleared; ++floor) {
            const TestTowerTable& record = *m_Server.Tables().Find_TST_Table(floor);
            sum[0] += record.m_iRewardEnchantStone;
            sum[1] += record.m_iRewardGold;
            sum[2] += record.m_iRewardRuneStone;
        }
        return sum;
    }

    TestServer m_Server{TestServer::kVeteran};
};

TEST_F(TowerCommands, AClimbPaysTheFloorsClearedOnceAndRanksTheDaysBest) {
    const Account before = m_Server.Me();
    const int pieces = before.m_Belongings.m_Materials[MaterialItemTable::kRunePiece];
    const int start = Start();
    // The start takes the price, before anything is known of the climb's result.
    EXPECT_EQ(m_Server.Me().Rubies(), before.Rubies() - ClimbPrice(0));

    // The climb has to outlast a restart, so the end is matched with a start read back from the
    // store.
    m_Server.Restart();
    const ReplyRow end = End(start, 3).Row();
    const std::array<std::int64_t, 3> rewards = Rewards(3);
    const Account after = m_Server.Me();
    EXPECT_EQ(end.Int(1), start);
    EXPECT_GT(end.Int(2), 0);
    EXPECT_EQ(end.Long(3), 3);
    // Values 4 to 6 are the balances after the payment, and 7 to 9 are what this climb gained.
    EXPECT_EQ(end.Long(4), after.Rubies());
    EXPECT_EQ(end.Long(5), before.Balance(Currency::EnchantStone) + rewards[0]);
    EXPECT_EQ(end.Long(6), before.Gold() + rewards[1]);
    EXPECT_EQ(end.Int(7), rewards[2]);
    EXPECT_EQ(end.Int(8), rewards[0]);
    EXPECT_EQ(end.Int(9), rewards[1]);
    EXPECT_EQ(after.m_Belongings.m_Materials[MaterialItemTable::kRunePiece], pieces + rewards[2]);
    EXPECT_FALSE(End(start, 3).IsOk()) << "an end is paid once";

    // A shorter climb keeps the day's best, and the price grows.
    const ReplyRow worse = End(Start(), 0).Row();
    // The second climb cleared nothing and so earns nothing, but the reply still gives the day's
    // best of 3 floors.
    EXPECT_EQ(worse.Long(3), 3);
    EXPECT_EQ(worse.Int(7), 0);
    EXPECT_EQ(m_Server.Me().Rubies(), before.Rubies() - ClimbPrice(0) - ClimbPrice(1));
    const ReplyRow own = m_Server.Send("testtowerranking").Row();
    // The player's own row counts both climbs, while its best and its third value are still those
    // of the first.
    EXPECT_EQ(own.Int(0), 2);
    EXPECT_EQ(own.Long(1), 3);
    EXPECT_EQ(own.Int(2), end.Int(2));
}

TEST_F(TowerCommands, APaidGiveUpPaysTwiceButAFullClimbIgnoresTheFlag) {
    const std::int64_t rubies = m_Server.Me().Rubies();
    const ReplyRow paid = End(Start(), 2, 1).Row();
    // The give-up is charged on top of the climb's own price, and in return the rewards of the 2
    // floors are doubled.
    EXPECT_EQ(paid.Long(4), rubies - ClimbPrice(0) - kPremiumRevivalPrice);
    EXPECT_EQ(paid.Int(7), 2 * Rewards(2)[2]);
    EXPECT_EQ(paid.Int(9), 2 * Rewards(2)[1]);

    // The flag is set again, but with all floors cleared there is nothing to give up: the rewards
    // come once and only the day's second climb price is taken.
    const ReplyRow top = End(Start(), Floors(), 1).Row();
    EXPECT_EQ(top.Long(4), paid.Long(4) - ClimbPrice(1)) << "no charge for a climb that was not given up";
    EXPECT_EQ(top.Int(8), Rewards(Floors())[0]);
    EXPECT_EQ(top.Long(3), Floors());
}

TEST_F(TowerCommands, ForgedEndsGainNothing) {
    // Unlike End, this sends the code just as it is given, so a case can pair any code with any
    // number of floors.
    const auto refused = [this](int startCount, int cleared, int premium, int code) {
        return m_Server.Refuses("endtesttower", {{"PremiumRevival", premium},
                                                 {"StageStartCnt", startCount},
                                                 {"iSelectedPetIndex", -1},
                                                 {"AttackPoint", cleared},
                                                 {"Code", code},
                                                 {"PlayTime", 10}});
    };
    EXPECT_TRUE(refused(1, 0, 0, CodeOf(0))) << "without a start";
    // The second start replaces the first, which gives the forged cases a count that was once
    // real.
    const int old = Start();
    const int start = Start();
    struct Case {
        const char* m_What;
        int m_Count, m_Cleared, m_Premium, m_Code;
    };
    // Each case is wrong in one thing and otherwise carries what an honest end would. The one with
    // too many floors has the code of a full climb, so the number of floors is what gets it
    // refused.
    const int floors = Floors();
    for (const Case& forged : {
             Case{"an old start count", old, 1, 0, CodeOf(1)},
             Case{"more floors than the tower has", start, floors + 1, 0, CodeOf(floors - 1)},
             Case{"fewer than none", start, -1, 0, CodeOf(0)},
             Case{"the code of another floor", start, 2, 0, CodeOf(3)},
             Case{"a premium flag of 2", start, 2, 2, CodeOf(2)},
         }) {
        // Each refusal leaves the start in place, so that the next case meets the same one.
        EXPECT_TRUE(refused(forged.m_Count, forged.m_Cleared, forged.m_Premium, forged.m_Code)) << forged.m_What;
    }

    // Paying all but 999 leaves too little for the paid give-up. The same end without the flag is
    // accepted further down, so the refusal is about the price.
    m_Server.Arrange([](Call& call) { call.account.Pay(Currency::Ruby, call.account.Rubies() - 999); });
    EXPECT_TRUE(refused(start, 2, 1, CodeOf(2))) << "a paid give-up on 999 rubies";
    // The count is the right one, but it was given for a tower climb and must not end a run of
    // another mode.
    EXPECT_TRUE(m_Server.Refuses("endinfinitydungeon", {{"StageStartCnt", start}, {"AttackPoint", 5}, {"PlayTime", 9}}))
        << "another mode's end";
    // The honest end still pays after all the refusals, so none of them used up the start or part
    // of its reward.
    EXPECT_TRUE(End(start, 2).IsOk());
    EXPECT_TRUE(refused(start, 2, 0, CodeOf(2))) << "twice";

    // The opposite mix: an infinity dungeon is under way, and its count must not pass for a tower
    // climb, even with no floors cleared and the right code.
    const int infinity =
        m_Server.Send("startinfinitydungeon", {{"StageStartCnt", 0}, {"VerCheck12", "check"}}).Row().Int(1);
    EXPECT_TRUE(refused(infinity, 0, 0, CodeOf(0))) << "the end of another mode's start";
    // With the balance at 0 the start itself is refused, since its price is due at once.
    m_Server.Arrange([](Call& call) { call.account.Pay(Currency::Ruby, call.account.Rubies()); });
    EXPECT_TRUE(m_Server.Refuses("starttesttower", {{"StageStartCnt", 0}, {"VerCheck12", "check"}})) << "no rubies";
}

}  // namespace
}  // namespace crownlane::server
