/*
 * Fights the lowest and the highest hideouts with measured damages and checks that the tables' hit
 * points suit them. A fight runs in a fixed order: register, wait for the battle, start, report
 * the damage, then end with the count that the start answered. The least damage is used where an
 * attack has to succeed and the most where it has to fall short, so the checks hold at the
 * unfavourable end of the range.
 */
#include <gtest/gtest.h>

#include "tests/server/SiegeFixture.h"
#include "tests/support/SiegeDamage.h"

namespace crownlane::server {
namespace {

// One attack of the damage that the test SiegeBalance measures in the real battle, played against the hideouts.

TEST_F(Sieges, AVeteransClanTakesTheLowestHideoutInOneBattleAndTheHighestNeedsManyAttacks) {
    Register(0);
    ToBattle();
    const ReplyRow start = Start(0).Row();
    Report(kVeteranAtClanHideouts.m_Least);
    EXPECT_EQ(End(start.Int(1), kVeteranAtClanHideouts.m_Least).Row().Int(5), 1) << "with his seeded clanmates";

    ToRegistration();
    Register(6);
    ToBattle();
    const ReplyRow highest = Start(6).Row();
    Report(kVeteranAtClanHideouts.m_Most);
    const ReplyRow end = End(highest.Int(1), kVeteranAtClanHideouts.m_Most).Row();
    EXPECT_EQ(end.Int(5), 0);
    EXPECT_GE(highest.Long(3), 6 * kVeteranAtClanHideouts.m_Most) << "even his best attack takes a sixth at most";
    // The owner is read once the battle is over, to show that the attack did not win the hideout
    // later either.
    PastBattle();
    EXPECT_NE(m_Server.Send("getazitinfo", {{"AzitIndex", 6}}).Row().Int(4), m_Clan);
}

/// Registers for the lowest private hideout and attacks it once with that damage; answers whether it fell.
bool TakesLowestPrivateHideout(TestServer& server, std::int64_t damage) {
    // Moves to 60 seconds past the next cycle's beginning. From 100 seconds into a cycle that is
    // kCycle - 40 seconds; from an exact boundary it is a whole cycle and 60 seconds.
    server.m_Clock.Advance(static_cast<double>(kCycle - ToLong(server.m_Clock.Now()) % kCycle + 60));
    server.Arrange([](Call& call) { call.account.m_Balances[static_cast<int>(Currency::Gold)] = 100'000'000; });
    EXPECT_TRUE(server.Send("regprivateazitattack", {{"AttackAzitIndex", 0}}).IsOk());
    server.m_Clock.Advance(kSchedule.m_RegisterSeconds);
    const ReplyRow start = server
                               .Send("startprivateazit", {{"StageStartCnt", server.Me().m_Progress.m_StageStartCount},
                                                          {"AttackAzitIndex", 0},
                                                          {"ClanIndex", -1}})
                               .Row();
    server.Send("reportprivateazitreducehp", {{"LastMessageTime", 0}, {"reportAttackPoint", damage}});
    // The end claims that no hit points are left, whatever the damage was. The newcomer's attack
    // therefore also shows that this claim alone does not take a hideout.
    return server.Send("endprivateazit", {{"StageStartCnt", start.Int(1)}, {"AttackPoint", damage}, {"CurBossHP", "0"}})
               .Row()
               .Int(5) == 1;
}

// Each player has a server of his own, so the veteran's victory cannot change the hideout that the
// newcomer meets.
TEST(SiegeTuning, AVeteranAloneTakesTheLowestPrivateHideoutAndANewPlayerTakesNothing) {
    TestServer veteran{TestServer::kVeteran};
    EXPECT_TRUE(TakesLowestPrivateHideout(veteran, kVeteranAtPrivateHideouts.m_Least));
    TestServer newcomer;
    EXPECT_FALSE(TakesLowestPrivateHideout(newcomer, kNewcomerMost));
    const std::int64_t whole = newcomer.Tables().Find_PAZ_Table(0)->m_MaxHP;
    EXPECT_GE(whole, 50 * kNewcomerMost) << "not even a fiftieth";
    const std::int64_t highest = newcomer.Tables().Find_PAZ_Table(7)->m_MaxHP;
    EXPECT_GT(highest, kVeteranAtPrivateHideouts.m_Most) << "the highest is beyond one attack";
}

}  // namespace
}  // namespace crownlane::server
