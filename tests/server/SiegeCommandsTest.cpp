#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "base/Numbers.h"
#include "server/core/Clan.h"
#include "server/modes/SiegeClock.h"
#include "tests/support/TestServer.h"

namespace crownlane::server {
namespace {

constexpr SiegeSchedule kSchedule;
constexpr int kCycle = kSchedule.m_RegisterSeconds + kSchedule.m_BattleSeconds;

std::vector<ReplyRow> Rows(const ReplyPacket& reply) {
    std::vector<ReplyRow> rows;
    reply.ForEachRow([&](const ReplyRow& row) { rows.push_back(row); });
    return rows;
}

/// The veteran is co-master of a seeded clan; the clock starts in a registration period.
class Sieges : public testing::Test {
protected:
    void SetUp() override {
        ToRegistration();
        m_Server.Arrange([&](Call& call) {
            const Clan& clan = *call.world.ClanOf(call.account.m_Identity.m_ID);
            m_Clan = clan.m_Index;
            m_Code = clan.m_SecurityCode;
            m_MasterID = clan.m_MasterID;
        });
    }

    Moment Now() const { return ToLong(m_Server.m_Clock.Now()); }
    /// To a minute into the next registration, or into the battle that follows it.
    void ToRegistration() { m_Server.m_Clock.Advance(static_cast<double>(kCycle - Now() % kCycle + 60)); }
    void ToBattle() {
        m_Server.m_Clock.Advance(static_cast<double>(SiegeBattleAt(kSchedule, Now()).m_Start - Now() + 5));
    }
    void PastBattle() {
        m_Server.m_Clock.Advance(static_cast<double>(SiegeBattleAt(kSchedule, Now()).m_End - Now() + 5));
    }

    ReplyPacket Register(int hideout) {
        return m_Server.Send("regazitattack",
                             {{"AttackAzitIndex", hideout}, {"ClanIndex", m_Clan}, {"ClanSecurityCode", m_Code}});
    }
    int StartCount() { return m_Server.Me().m_Progress.m_StageStartCount; }
    ReplyPacket Start(int hideout) {
        return m_Server.Send("startazit",
                             {{"StageStartCnt", StartCount()}, {"AttackAzitIndex", hideout}, {"ClanIndex", m_Clan}});
    }
    ReplyPacket Report(std::int64_t damage) {
        return m_Server.Send("reportreducehp",
                             {{"ClanIndex", m_Clan}, {"LastMessageTime", 0}, {"reportAttackPoint", damage}});
    }
    ReplyPacket End(int startCount, std::int64_t damage) {
        return m_Server.Send(
            "endazit",
            {{"StageStartCnt", startCount}, {"ClanIndex", m_Clan}, {"AttackPoint", damage}, {"CurBossHP", "1234.75"}});
    }
    /// The clan's row in a hideout's detail.
    ReplyRow OwnRow(int hideout) {
        for (const ReplyRow& row : Rows(m_Server.Send("getazitinfo", {{"AzitIndex", hideout}}))) {
            if (row.Size() > 8 && row.Int(0) == m_Clan) return row;
        }
        ADD_FAILURE() << "the clan is not listed";
        return ReplyRow("");
    }

    TestServer m_Server{TestServer::kVeteran};
    int m_Clan = -1;
    int m_Code = 0;
    int m_MasterID = 0;
};

TEST_F(Sieges, TheClockRegistersThenFightsWithBattlesCountedFromOne) {
    const SiegeBattle first = SiegeBattleAt(kSchedule, 0);
    EXPECT_EQ(first.m_Index, 1);
    EXPECT_EQ(first.State(0), 0);
    EXPECT_EQ(first.State(first.m_Start), 1);
    EXPECT_EQ(SiegeBattleAt(kSchedule, first.m_End).m_Index, 2);
    EXPECT_EQ(SiegeBattleAt(kSchedule, first.m_End - 1).m_Index, 1);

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

    const auto owners = [](TestServer& server) {
        std::vector<int> held;
        for (const ReplyRow& row : Rows(server.Send("getazittableinfo", {{"ClanIndex", -1}}))) {
            if (row.Size() == 3) held.push_back(row.Int(1));
        }
        return held;
    };
    TestServer first{TestServer::kVeteran};
    TestServer again{TestServer::kVeteran};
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
    const ReplyRow start = Start(0).Row();
    const std::int64_t whole = start.Long(3);
    EXPECT_EQ(start.Long(2), m_Server.Me().Gold());
    const ReplyRow report = Report(1000).Row();
    EXPECT_LE(report.Long(1), whole - 1000) << "the seeded clanmates fight too";
    EXPECT_EQ(report.Int(2), 0);
    EXPECT_EQ(OwnRow(0).Long(6), report.Long(1)) << "the clan's row shows its boss";
    EXPECT_GE(OwnRow(0).Int(8), 1);

    m_Server.m_Clock.Advance(60);
    EXPECT_LT(Report(0).Row().Long(1), report.Long(1)) << "the boss falls between the player's reports";
    const ReplyRow end = End(start.Int(1), whole * 3).Row();
    EXPECT_EQ(end.Long(2), 0);
    EXPECT_EQ(end.Long(3), whole);
    EXPECT_EQ(end.Int(5), 1) << "taken in this battle";
    EXPECT_LT(end.Long(6), whole) << "no more than the boss had";
    const ReplyRow info = m_Server.Send("getazitinfo", {{"AzitIndex", 0}}).Row();
    EXPECT_EQ(info.Int(4), m_Clan);

    const size_t mails = m_Server.Me().m_Mails.size();
    PastBattle();
    m_Server.Send("getazittableinfo", {{"ClanIndex", m_Clan}});
    m_Server.Send("getazittableinfo", {{"ClanIndex", m_Clan}});
    const Account after = m_Server.Me();
    ASSERT_EQ(after.m_Mails.size(), mails + 2) << "the rubies and the gold, once";
    EXPECT_EQ(after.m_Mails[mails].m_Amount, m_Server.Tables().Find_AZT_Table(0)->m_RewardRubyCnt);
    EXPECT_EQ(after.m_Mails[mails + 1].m_Kind, "AzitReward");
}

TEST_F(Sieges, ForgedRegistrationsAndStartsAreRefusedAndGainNothing) {
    EXPECT_TRUE(m_Server.Refuses("regazitattack",
                                 {{"AttackAzitIndex", 0}, {"ClanIndex", m_Clan + 1}, {"ClanSecurityCode", m_Code}}))
        << "for another clan";
    EXPECT_TRUE(m_Server.Refuses("regazitattack",
                                 {{"AttackAzitIndex", 0}, {"ClanIndex", m_Clan}, {"ClanSecurityCode", m_Code + 1}}))
        << "with a wrong code";
    EXPECT_TRUE(m_Server.Refuses("regazitattack",
                                 {{"AttackAzitIndex", 99}, {"ClanIndex", m_Clan}, {"ClanSecurityCode", m_Code}}))
        << "for no hideout";
    EXPECT_TRUE(m_Server.Refuses("startazit",
                                 {{"StageStartCnt", StartCount()}, {"AttackAzitIndex", 0}, {"ClanIndex", m_Clan}}, "2"))
        << "out of the battle";
    m_Server.Arrange([](Call& call) { call.account.m_Balances[static_cast<int>(Currency::Gold)] = 10; });
    EXPECT_TRUE(m_Server.Refuses("regazitattack",
                                 {{"AttackAzitIndex", 0}, {"ClanIndex", m_Clan}, {"ClanSecurityCode", m_Code}}, "4"))
        << "short of gold";
    m_Server.Arrange([](Call& call) { call.account.m_Balances[static_cast<int>(Currency::Gold)] = 100'000'000; });
    ASSERT_TRUE(Register(1).IsOk());
    EXPECT_TRUE(m_Server.Refuses("regazitattack",
                                 {{"AttackAzitIndex", 0}, {"ClanIndex", m_Clan}, {"ClanSecurityCode", m_Code}}, "3"))
        << "twice in one battle";

    ToBattle();
    EXPECT_TRUE(m_Server.Refuses("regazitattack",
                                 {{"AttackAzitIndex", 1}, {"ClanIndex", m_Clan}, {"ClanSecurityCode", m_Code}}, "2"))
        << "out of registration";
    EXPECT_TRUE(m_Server.Refuses("startazit",
                                 {{"StageStartCnt", StartCount()}, {"AttackAzitIndex", 0}, {"ClanIndex", m_Clan}}, "4"))
        << "not registered for that hideout";
    m_Server.Arrange([](Call& call) { call.account.m_Balances[static_cast<int>(Currency::Gold)] = 0; });
    EXPECT_TRUE(m_Server.Refuses("startazit",
                                 {{"StageStartCnt", StartCount()}, {"AttackAzitIndex", 1}, {"ClanIndex", m_Clan}}, "6"))
        << "short of gold";
    EXPECT_TRUE(m_Server.Refuses("startazit",
                                 {{"StageStartCnt", StartCount()}, {"AttackAzitIndex", 1}, {"ClanIndex", m_Clan + 1}}))
        << "for another clan";
    m_Server.Arrange([](Call& call) { call.account.m_Balances[static_cast<int>(Currency::Gold)] = 100'000'000; });
    const ReplyRow start = Start(1).Row();
    EXPECT_TRUE(m_Server.Refuses("startazit",
                                 {{"StageStartCnt", StartCount()}, {"AttackAzitIndex", 1}, {"ClanIndex", m_Clan}}, "7"))
        << "one attack per player per battle";
    EXPECT_TRUE(End(start.Int(1), 0).IsOk());
}

TEST_F(Sieges, ForgedReportsAndEndsTakeNothing) {
    Register(2);
    ToBattle();
    EXPECT_TRUE(
        m_Server.Refuses("reportreducehp", {{"ClanIndex", m_Clan}, {"LastMessageTime", 0}, {"reportAttackPoint", 5}}))
        << "without a start";
    EXPECT_EQ(End(StartCount(), 5).m_Result, "0") << "an end without a start";
    const ReplyRow start = Start(2).Row();
    const std::int64_t whole = start.Long(3);
    for (const char* forged : {"-5", "abc", "1.5"}) {
        EXPECT_TRUE(m_Server.Refuses("reportreducehp",
                                     {{"ClanIndex", m_Clan}, {"LastMessageTime", 0}, {"reportAttackPoint", forged}}))
            << forged;
    }
    EXPECT_EQ(Report(whole * 5).Row().Long(1), 0) << "a report never takes the boss below 0";
    EXPECT_TRUE(
        m_Server.Refuses("endworldboss", {{"StageStartCnt", start.Int(1)}, {"AttackPoint", 1}, {"PlayTime", 3}}))
        << "an end of another mode";
    ASSERT_TRUE(End(start.Int(1), whole).IsOk());
    const int after = StartCount();
    EXPECT_EQ(End(start.Int(1), whole).m_Result, "0") << "twice";
    EXPECT_EQ(StartCount(), after + 1) << "a refused end uses up a start, as the client counts it";
    EXPECT_TRUE(
        m_Server.Refuses("reportreducehp", {{"ClanIndex", m_Clan}, {"LastMessageTime", 0}, {"reportAttackPoint", 5}}))
        << "after its end";
}

TEST_F(Sieges, APlainMemberCannotRegister) {
    m_Server.Arrange([&](Call& call) {
        Clan& clan = call.world.EditClan(m_Clan);
        clan.m_CoMasterID = 0;
    });
    EXPECT_TRUE(m_Server.Refuses("regazitattack",
                                 {{"AttackAzitIndex", 0}, {"ClanIndex", m_Clan}, {"ClanSecurityCode", m_Code}}));
}

TEST_F(Sieges, APrivateHideoutCostsAThousandTimesAndCountsTodaysWins) {
    const PrivateAzitTable hideout = *m_Server.Tables().Find_PAZ_Table(0);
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
    const size_t mails = m_Server.Me().m_Mails.size();
    PastBattle();
    m_Server.Send("getprivateazittableinfo", {{"ClanIndex", m_Clan}});
    EXPECT_EQ(m_Server.Me().m_Mails.size(), mails + 1);
    EXPECT_EQ(m_Server.Me().m_Mails.back().m_Amount, hideout.m_RewardRuby);
}

}  // namespace
}  // namespace crownlane::server
