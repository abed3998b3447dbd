/*
 * Plays clan and private hideout battles through the server's commands and checks the reply
 * columns against the account, the tables and each other. A full battle has a fixed order:
 * register, move the clock to the battle, start, report damage, end, then move past the battle so
 * that the next command settles it and the rewards arrive. The Sieges fixture holds the server,
 * its clock and the clan, and SiegeBattleAt supplies the moments. Seeded clanmates fight on the
 * same clock, so several checks on the boss's HP are bounds and not exact values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/server/SiegeFixture.h"

namespace crownlane::server {
namespace {

// Periods are half-open: one second before m_End is still battle 1, and m_End itself already
// belongs to battle 2. No moment falls between two battles or into both.
TEST_F(Sieges, TheClockRegistersThenFightsWithBattlesCountedFromOne) {
    const SiegeBattle first = SiegeBattleAt(kSchedule, 0);
    EXPECT_EQ(first.m_Index, 1);
    EXPECT_EQ(first.State(0), 0);
    EXPECT_EQ(first.State(first.m_Start), 1);
    EXPECT_EQ(SiegeBattleAt(kSchedule, first.m_End).m_Index, 2);
    EXPECT_EQ(SiegeBattleAt(kSchedule, first.m_End - 1).m_Index, 1);

    // Column 0 of the map's first row is the state, 0 for registration and 1 for battle, and
    // column 1 is the battle's index. The index must stay the same when the state changes, or the
    // registration would belong to another battle.
    const ReplyRow map = m_Server.Send("getazittableinfo", {{"ClanIndex", m_Clan}}).Row();
    EXPECT_EQ(map.Int(0), 0);
    ToBattle();
    const ReplyRow during = m_Server.Send("getazittableinfo", {{"ClanIndex", m_Clan}}).Row();
    EXPECT_EQ(during.Int(0), 1);
    EXPECT_EQ(during.Int(1), map.Int(1)) << "the battle that was registered for is on";
}

TEST_F(Sieges, SeededClansTakeHideoutsOnTheClockTheSameWayEachTime) {
    const LoginReply login = m_Server.Login();
    const ReplyRow map = m_Server.Send("getazittableinfo", {{"ClanIndex", m_Clan}}).Row();
    EXPECT_EQ(login.m_AzitBattleIndex, map.Int(1));
    EXPECT_EQ(login.m_AzitBattleStart, map.Text(2));

    // Hideout rows have three columns with the owner in column 1, and the size check drops the
    // map's wider first row. A negative owner means that nobody holds the hideout.
    const auto owners = [](TestServer& server) {
        std::vector<int> held;
        for (const ReplyRow& row : Rows(server.Send("getazittableinfo", {{"ClanIndex", -1}}))) {
            if (row.Size() == 3) held.push_back(row.Int(1));
        }
        return held;
    };
    TestServer first{TestServer::kVeteran};
    TestServer again{TestServer::kVeteran};
    // Both worlds get the same commands at the same moments, with a command after every cycle to
    // settle it. Any difference between the owners must then come from the world itself and not
    // from how it was driven.
    for (TestServer* server : {&first, &again}) {
        for (int battle = 0; battle < 4; ++battle) {
            server->m_Clock.Advance(kCycle);
            server->Send("getazittableinfo", {{"ClanIndex", -1}});
        }
    }
    const std::vector<int> held = owners(first);
    ASSERT_EQ(held.size(), 7u);
    EXPECT_GT(std::ranges::count_if(held, [](int owner) { return owner >= 0; }), 0);
    EXPECT_EQ(owners(again), held) << "a seed repeats the world";
}

TEST_F(Sieges, ALeaderRegistersAndHisClanTakesTheHideoutAndIsPaidOnce) {
    const std::int64_t gold = m_Server.Me().Gold();
    const ReplyRow registered = Register(0).Row();
    EXPECT_LT(registered.Long(1), gold);
    EXPECT_EQ(m_Server.Send("getazittableinfo", {{"ClanIndex", m_Clan}}).Row().Int(5), 0);

    ToBattle();
    // The start's reply holds the start count in column 1, which the end must send back, the gold
    // left in column 2 and the boss's full HP in column 3.
    const ReplyRow start = Start(0).Row();
    const std::int64_t whole = start.Long(3);
    EXPECT_EQ(start.Long(2), m_Server.Me().Gold());
    // With a boss of 50,000 HP, a report of 1000 leaves 49,000 at most, and less once a clanmate
    // has attacked. That is why this is a bound.
    const ReplyRow report = Report(1000).Row();
    EXPECT_LE(report.Long(1), whole - 1000) << "the seeded clanmates fight too";
    EXPECT_EQ(report.Int(2), 0);
    EXPECT_EQ(OwnRow(0).Long(6), report.Long(1)) << "the clan's row shows its boss";
    EXPECT_GE(OwnRow(0).Int(8), 1);

    // A report of 0 adds no damage of the player's own, so a lower HP after these three minutes is
    // the clanmates' work.
    m_Server.m_Clock.Advance(180);
    EXPECT_LT(Report(0).Row().Long(1), report.Long(1)) << "the seeded clanmates attack between the player's reports";
    // The end claims three times the boss's HP and must be cut at what is left. The boss stops at
    // 0, while column 6, the player's own points, stays below the whole because the clanmates took
    // a share.
    const ReplyRow end = End(start.Int(1), whole * 3).Row();
    EXPECT_EQ(end.Long(2), 0);
    EXPECT_EQ(end.Long(3), whole);
    EXPECT_EQ(end.Int(5), 1) << "taken in this battle";
    EXPECT_LT(end.Long(6), whole) << "no more than the boss had";
    const ReplyRow info = m_Server.Send("getazitinfo", {{"AzitIndex", 0}}).Row();
    EXPECT_EQ(info.Int(4), m_Clan);

    // Counted after the hideout fell but before the battle is over, as the rewards come when a
    // command settles the finished battle. The second map request must add nothing. New letters
    // stand behind the old ones, so the old count is the index of the first new letter.
    const size_t mails = m_Server.Me().m_Mails.size();
    PastBattle();
    m_Server.Send("getazittableinfo", {{"ClanIndex", m_Clan}});
    m_Server.Send("getazittableinfo", {{"ClanIndex", m_Clan}});
    const Account after = m_Server.Me();
    ASSERT_EQ(after.m_Mails.size(), mails + 2) << "the rubies and the gold, once";
    EXPECT_EQ(after.m_Mails[mails].m_Amount, m_Server.Tables().Find_AZT_Table(0)->m_RewardRubyCnt);
    EXPECT_FALSE(after.m_Mails[mails].m_Message.empty()) << "the letter opens on words, not an empty box";
    EXPECT_EQ(after.m_Mails[mails + 1].m_Kind, "AzitReward");
}

TEST_F(Sieges, TheClanAndItsMembersShowTheirPartInTheHideouts) {
    Register(0);
    ToBattle();
    // The wait comes before the start so that both seeded clanmates attack while the boss still
    // stands. The count of two further down depends on this order.
    m_Server.m_Clock.Advance(180);
    const ReplyRow start = Start(0).Row();
    const std::int64_t points = End(start.Int(1), start.Long(3)).Row().Long(6);
    const int battle = SiegeBattleAt(kSchedule, Now()).m_Index;

    const ReplyRow clan = m_Server.Send("myclaninfo", {{"ClanIndex", m_Clan}}).Row();
    EXPECT_EQ(clan.Int(9), battle);
    EXPECT_EQ(clan.Int(10), 0);
    EXPECT_EQ(clan.Long(11), 0) << "its boss has fallen";
    EXPECT_GE(clan.Int(12), 1);
    EXPECT_EQ(clan.Int(13), 0) << "the hideout it holds";
    for (const ReplyRow& row : Rows(m_Server.Send("getclanlist"))) {
        if (row.Int(0) == m_Clan) {
            EXPECT_EQ(row.Int(8), 0);
        }
    }
    // Counting the player's rows proves that the list names him exactly once. Without it the
    // checks in the loop would pass unnoticed if he were left out.
    int members = 0;
    for (const ReplyRow& row : Rows(m_Server.Send("otheruserinfo", {{"FriendType", 2}, {"OtherUserIDArray", ""}}))) {
        if (row.Int(0) != m_Server.m_UserID) continue;
        ++members;
        EXPECT_EQ(row.Long(7), points);
        EXPECT_EQ(row.Int(8), battle);
        EXPECT_EQ(row.Int(9), 1);
        EXPECT_EQ(row.Int(30), 1) << "the week's clan hideout battles";
    }
    EXPECT_EQ(members, 1);

    // Ten seconds before the end of the same battle, the clanmates' part is read when nearly all
    // of the battle has passed but before it is settled.
    m_Server.m_Clock.Advance(static_cast<double>(SiegeBattleAt(kSchedule, Now()).m_End - Now() - 10));
    int seeded = 0;
    for (const ReplyRow& row : Rows(m_Server.Send("otheruserinfo", {{"FriendType", 2}, {"OtherUserIDArray", ""}}))) {
        if (row.Int(0) == m_Server.m_UserID || row.Int(8) != battle) continue;
        ++seeded;
        EXPECT_GT(row.Long(7), 0);
        EXPECT_EQ(row.Int(9), 1);
        EXPECT_EQ(row.Int(30), 1);
    }
    EXPECT_EQ(seeded, 2) << "both seeded clanmates attacked before he brought the boss down, and keep what they took";

    // The restart drops what is held in memory, so the points, the battle and the count in the
    // login's reply have to come from the store.
    m_Server.Restart();
    const LoginReply login = m_Server.Login();
    EXPECT_EQ(login.m_AzitBattlePoint, points);
    EXPECT_EQ(login.m_LastAzitBattle, battle);
    EXPECT_EQ(login.m_AzitBattleEnterCount, 1);

    // Seven full days lead into the next week whatever the weekday, so the weekly count has to be
    // back at 0.
    m_Server.m_Clock.Advance(7 * 24 * 3600.0);
    for (const ReplyRow& row : Rows(m_Server.Send("otheruserinfo", {{"FriendType", 2}, {"OtherUserIDArray", ""}}))) {
        if (row.Int(0) == m_Server.m_UserID) {
            EXPECT_EQ(row.Int(30), 0) << "a new week counts afresh";
        }
    }
}

TEST_F(Sieges, TheSeededClanmatesAttackAtMomentsThroughTheBattle) {
    Register(2);
    ToBattle();
    std::int64_t left = OwnRow(2).Long(6);
    int drops = 0;
    int samples = 0;
    // The margin equals the step: the last pass begins before m_End - 10, so the advance after it
    // stays short of m_End. If the clock crossed over, SiegeBattleAt would give the next battle's
    // end and the loop would never finish.
    for (; Now() < SiegeBattleAt(kSchedule, Now()).m_End - 10; m_Server.m_Clock.Advance(10)) {
        const ReplyRow row = OwnRow(2);
        EXPECT_LE(row.Long(6), left) << "the boss only falls";
        EXPECT_LE(row.Int(8), 2) << "two seeded clanmates";
        // Attacks that fall within the same ten seconds count as one drop, so drops may be lower
        // than the number of attacks but never higher.
        drops += row.Long(6) < left ? 1 : 0;
        left = row.Long(6);
        ++samples;
    }
    EXPECT_GE(drops, 8) << "each clanmate attacks every few minutes";
    EXPECT_LT(drops, samples / 3) << "and the boss holds between the attacks";
    EXPECT_EQ(OwnRow(2).Int(8), 2);
}

TEST_F(Sieges, AReportIsCutAtWhatTheBossHasLeft) {
    Register(2);
    ToBattle();
    m_Server.m_Clock.Advance(180);
    // Although the clanmates have had three minutes to attack, column 3 is the boss's full HP and
    // not what is left of it. The bounds on the points below rest on that.
    const ReplyRow start = Start(2).Row();
    const std::int64_t whole = start.Long(3);
    EXPECT_EQ(Report(whole * 5).Row().Long(1), 0) << "a report never takes the boss below 0";
    const std::int64_t points = m_Server.Me().m_Sieges.m_ClanAttackPoints;
    // If the boss has 10,000 HP and the clanmates took 400, the report of 50,000 is cut to 9600
    // points, which lies between 9000 and 10,000.
    EXPECT_GT(points, whole * 9 / 10);
    EXPECT_LT(points, whole) << "the seeded clanmates took the rest";
    EXPECT_EQ(End(start.Int(1), whole * 7).Row().Long(6), points) << "the end takes no more";
}

TEST_F(Sieges, APrivateHideoutCostsAThousandTimesAndCountsTodaysWins) {
    const PrivateAzitTable hideout = *m_Server.Tables().Find_PAZ_Table(0);
    // The price is a thousand times the experience that the monster's level needs. A need of 40
    // gives 40,000 gold, so a balance of 120,000 must show 80,000 after registering. The 1000LL
    // keeps the product in 64 bits.
    const std::int64_t price =
        1000LL * m_Server.Tables().Find_LVT_Table(hideout.m_AzitMonsterLevel)->m_iNextLevelNeedExp;
    m_Server.Arrange([&](Call& call) { call.account.m_Balances[static_cast<int>(Currency::Gold)] = price * 3; });
    EXPECT_EQ(m_Server.Send("regprivateazitattack", {{"AttackAzitIndex", 0}}).Row().Long(1), price * 2);
    ToBattle();
    const ReplyRow start =
        m_Server
            .Send("startprivateazit", {{"StageStartCnt", StartCount()}, {"AttackAzitIndex", 0}, {"ClanIndex", m_Clan}})
            .Row();
    EXPECT_EQ(start.Long(3), hideout.m_MaxHP);
    // A private hideout's end names no clan, and its owner is stored as the player's ID where a
    // clan hideout has the clan's index.
    const ReplyRow end =
        m_Server
            .Send("endprivateazit",
                  {{"StageStartCnt", start.Int(1)}, {"AttackPoint", hideout.m_MaxHP}, {"CurBossHP", "0"}})
            .Row();
    EXPECT_EQ(end.Int(5), 1);
    const ReplyRow map = m_Server.Send("getprivateazittableinfo", {{"ClanIndex", m_Clan}}).Row();
    EXPECT_EQ(map.Int(6), 1) << "today's wins";
    const ReplyRow info = m_Server.Send("getprivateazitinfo", {{"AzitIndex", 0}}).Row();
    EXPECT_EQ(info.Int(4), m_Server.m_UserID);

    m_Server.Restart();
    EXPECT_EQ(m_Server.Send("getprivateazitinfo", {{"AzitIndex", 0}}).Row().Int(4), m_Server.m_UserID) << "stored";
    // Taken while the battle still runs, so that the one letter which settling brings is counted.
    // A private hideout pays rubies alone, where a clan hideout sends a second letter with gold.
    const size_t mails = m_Server.Me().m_Mails.size();
    PastBattle();
    m_Server.Send("getprivateazittableinfo", {{"ClanIndex", m_Clan}});
    EXPECT_EQ(m_Server.Me().m_Mails.size(), mails + 1);
    EXPECT_EQ(m_Server.Me().m_Mails.back().m_Amount, hideout.m_RewardRuby);
}

}  // namespace
}  // namespace crownlane::server
