/*
 * Fights the clan's shared boss and works its ruby mine through a test server, as the veteran who
 * belongs to a seeded clan. A boss fight runs from a start through damage reports to an end, and
 * the end must carry the start count that the start returned. The boss's damage and the mine's
 * gauge and stock belong to the clan, while tries are counted for each member and medals and
 * rubies lie in the player's account. Steps packs the fight into functions for the shared report
 * checks, with a second player watching the same boss.
 */
#include <gtest/gtest.h>

#include "server/core/Clan.h"
#include "tables/data/ClanRules.h"
#include "tests/server/BossReportCases.h"
#include "tests/support/TestServer.h"

namespace crownlane::server {
namespace {

/// The veteran starts as co-master of a seeded clan.
class ClanBossAndMine : public testing::Test {
protected:
    // Reads the index of the seeded clan, which nearly every command here has to name.
    void SetUp() override { m_Clan = m_Server.Send("myclaninfo", {{"ClanIndex", 0}}).Row().Int(0); }

    ReplyPacket Clan(const std::string& command) { return m_Server.Send(command, {{"ClanIndex", m_Clan}}); }
    // The count a start has to send. It is read from the account each time because starts and ends
    // change it.
    int StartCount() { return m_Server.Me().m_Progress.m_StageStartCount; }
    ReplyPacket StartBoss() {
        return m_Server.Send("startguildboss", {{"ClanIndex", m_Clan}, {"StageStartCnt", StartCount()}});
    }
    // Takes the start count as a parameter, so that a test can also send one that is already used.
    ReplyPacket EndBoss(int startCount, std::int64_t damage) {
        return m_Server.Send(
            "endguildboss",
            {{"ClanIndex", m_Clan}, {"StageStartCnt", startCount}, {"AttackPoint", damage}, {"CurBossHP", "0"}});
    }

    static constexpr const char* kClanmate = "clanmate";

    /// A fight against the strongest boss of the chain, which no report of these tests can fell, watched by a
    /// clanmate who has just joined.
    BossFightSteps Steps() {
        // Moves to a boss whenever it has more hit points than the current one, so the loop ends
        // on the largest. The damage is then cleared, so the fight begins with full hit points.
        m_Server.Arrange([this](Call& call) {
            auto& clan = call.world.EditClan(m_Clan);
            for (const GuildBossTable& boss : call.tables.m_GBT) {
                if (boss.m_MaxHP > call.tables.Find_GBT_Table(clan.m_BossIndex)->m_MaxHP)
                    clan.m_BossIndex = boss.m_Index;
            }
            clan.m_BossDamage = 0;
        });
        // Puts the clanmate straight into the member list, without a request or an acceptance.
        // Only a member is shown the boss, so he has to be in before the first look.
        m_Server.As(kClanmate, [this] {
            m_Server.Arrange([this](Call& call) {
                call.world.EditClan(m_Clan).m_Members.push_back(
                    {.m_UserID = call.account.m_Identity.m_ID, .m_JoinedAt = call.now});
            });
        });
        // The clan is already prepared when Steps returns; these functions just send commands.
        // They hold a pointer to the fixture and must not outlive the test.
        return {[this] { return StartBoss(); },
                [this](std::int64_t damage) {
                    return m_Server.Send(
                        "reportreducehpguildboss",
                        {{"ClanIndex", m_Clan}, {"LastMessageTime", 0}, {"reportAttackPoint", damage}});
                },
                [this] {
                    // Column 4 is the boss's remaining hit points, read as the clanmate and so
                    // from the clan, not from the fighter's own state.
                    return m_Server.SendAs(kClanmate, "getguildbossinfo", {{"ClanIndex", m_Clan}}).Row().Long(4);
                }};
    }

    TestServer m_Server{TestServer::kVeteran};
    int m_Clan = -1;
};

TEST_F(ClanBossAndMine, TheVeteranIsCoMasterOfASeededClanAndTheNewcomerOfNone) {
    const ReplyRow clan = m_Server.Send("myclaninfo", {{"ClanIndex", 0}}).Row();
    EXPECT_EQ(clan.Text(15), std::to_string(m_Server.m_UserID));
    // The gauge lacks exactly 1000, which is what the donation test gives to open the mine.
    EXPECT_EQ(clan.Int(17), kRubyMineGauge - 1000) << "the seeded gauge starts near full";
    EXPECT_EQ(m_Server.Login().m_ClanIndex, m_Clan);

    TestServer newcomer;
    EXPECT_EQ(newcomer.Login("someone").m_ClanIndex, -1);
    // Code 4 is the answer to a player who is not in the clan he names.
    EXPECT_TRUE(newcomer.Refuses("getguildbossinfo", {{"ClanIndex", m_Clan}}, "4"));
    EXPECT_TRUE(newcomer.Refuses("getrubydungeoninfo", {{"ClanIndex", m_Clan}}, "4"));
}

TEST_F(ClanBossAndMine, ATryPaysItsMedalsAndAKillAdvancesTheBossOnce) {
    const ReplyRow info = Clan("getguildbossinfo").Row();
    EXPECT_EQ(info.Int(6), kGuildBossTries);
    const std::int64_t medals = m_Server.Me().Balance(Currency::Medal);
    const ReplyRow start = StartBoss().Row();
    // The start itself uses up the try and pays the medals, before any damage is done.
    EXPECT_EQ(start.Int(2), kGuildBossTries - 1);
    EXPECT_EQ(start.Long(3), info.Long(4));
    EXPECT_GT(start.Long(4), medals);

    const ReplyRow report = m_Server
                                .Send("reportreducehpguildboss",
                                      {{"ClanIndex", m_Clan}, {"LastMessageTime", 0}, {"reportAttackPoint", 1000}})
                                .Row();
    // The report comes off the hit points that the start returned.
    EXPECT_EQ(report.Long(1), start.Long(3) - 1000);
    // Claims twice the hit points the boss had at the start. The credit stops at that full amount,
    // although 1000 of it had already been reported.
    const ReplyRow end = EndBoss(start.Int(1), start.Long(3) * 2).Row();
    EXPECT_EQ(end.Int(5), 1) << "the boss fell";
    EXPECT_EQ(end.Long(6), start.Long(3)) << "no more than the boss had";
    // The surplus damage does not carry over: the chain moves on by one boss.
    EXPECT_EQ(Clan("getguildbossinfo").Row().Int(3), info.Int(3) + 1);

    // Read after the valid end, so the step of one below comes from the refused end alone.
    const int count = StartCount();
    // Sends the count of the start that has just been settled.
    EXPECT_EQ(EndBoss(start.Int(1), 5).m_Result, "0") << "an end is paid once";
    EXPECT_EQ(StartCount(), count + 1) << "a refused end counts the start as used, as the client does";
}

TEST_F(ClanBossAndMine, ForgedClanBossRequestsGainNothing) {
    EXPECT_TRUE(m_Server.Refuses("getguildbossinfo", {{"ClanIndex", m_Clan + 1}}, "4")) << "another clan";
    // A report with no fight running must leave everything as it was.
    EXPECT_TRUE(m_Server.TakesNothing("reportreducehpguildboss",
                                      {{"ClanIndex", m_Clan}, {"LastMessageTime", 0}, {"reportAttackPoint", 9}}))
        << "no running start";
    Clan("getguildbossinfo");
    m_Server.Arrange([](Call& call) {
        // Tries are kept on the clan's member entry, so they are set there and not on the account.
        ClanMember* member = call.world.EditClan(call.world.ClanOf(call.account.m_Identity.m_ID)->m_Index)
                                 .Member(call.account.m_Identity.m_ID);
        member->m_BossTries = 0;
    });
    // Code 5 means that no tries are left; the start count sent is the right one.
    EXPECT_TRUE(m_Server.Refuses("startguildboss", {{"ClanIndex", m_Clan}, {"StageStartCnt", StartCount()}}, "5"));
    const std::int64_t rubies = m_Server.Me().Rubies();
    // One purchase fills the tries up completely, for 1000 rubies.
    EXPECT_EQ(Clan("addguildbosstrycnt").Row().Int(2), kGuildBossTries);
    EXPECT_EQ(m_Server.Me().Rubies(), rubies - 1000);
    // Refused while the tries are full, so no rubies go for nothing.
    EXPECT_TRUE(m_Server.Refuses("addguildbosstrycnt", {{"ClanIndex", m_Clan}})) << "tries are full";
}

TEST_F(ClanBossAndMine, ADonationOpensTheMineWhoseRunsPayFromItsStock) {
    // A round sum to follow: 1500 medals less a gift of 1000 leave 500, and a run at three medals
    // leaves 497.
    m_Server.Arrange([](Call& call) { call.account.m_Balances[static_cast<int>(Currency::Medal)] = 1500; });
    // 7 is refused although the player could pay it; 2000 is more than he has.
    const std::pair<int, const char*> refused[] = {{7, "0"}, {2000, "0"}};
    for (const auto& [medals, code] : refused) {
        EXPECT_TRUE(m_Server.Refuses("rubydungeongibu", {{"ClanIndex", m_Clan}, {"GibuCnt", medals}}, code)) << medals;
    }
    // The mine has to be opened by a donation before anyone can run it.
    EXPECT_TRUE(m_Server.Refuses("startrubydungeon", {{"ClanIndex", m_Clan}}, "2")) << "no stock yet";

    const ReplyRow given = m_Server.Send("rubydungeongibu", {{"ClanIndex", m_Clan}, {"GibuCnt", 1000}}).Row();
    EXPECT_EQ(given.Long(1), 500);
    EXPECT_EQ(given.Int(3), 1) << "the mine opened";
    // An open mine takes no more medals: 10 is refused although 500 are left.
    EXPECT_TRUE(m_Server.Refuses("rubydungeongibu", {{"ClanIndex", m_Clan}, {"GibuCnt", 10}}, "5"));

    const ReplyRow info = Clan("getrubydungeoninfo").Row();
    EXPECT_EQ(info.Int(2), 1000);
    // The stock before the run, from which the pay of the run must come.
    const int stock = info.Int(4);
    EXPECT_GT(stock, 0);
    EXPECT_EQ(Clan("startrubydungeon").Row().Long(1), 497) << "three medals a run";
    const std::int64_t rubies = m_Server.Me().Rubies();
    const ReplyRow clear =
        m_Server.Send("rubydungeonclear", {{"ClanIndex", m_Clan}, {"isClear", 1}, {"StageIndex", 77}}).Row();
    // The rubies paid, in column 2, are added to the player's balance and taken from the clan's
    // stock by the same amount. Column 6 goes up by one for the run.
    EXPECT_EQ(clear.Long(1), rubies + clear.Int(2));
    EXPECT_EQ(clear.Int(5), stock - clear.Int(2));
    EXPECT_EQ(clear.Int(6), info.Int(1) + 1);
    // The start paid for one clear. Another clear without a new start gets nothing.
    EXPECT_TRUE(m_Server.Refuses("rubydungeonclear", {{"ClanIndex", m_Clan}, {"isClear", 1}, {"StageIndex", 0}}))
        << "paid once";
}

// Steps runs as an argument, so the boss and the clanmate are ready before the check takes its
// first look.
TEST_F(ClanBossAndMine, ForgedClanBossReportsAreCutToThePartysBound) { ExpectForgedReportsCut(m_Server, Steps()); }

TEST_F(ClanBossAndMine, AnHonestClanBossFightsReportsAreKeptWhole) {
    // One report, sent 8 seconds after the start, when the ninth second has begun. The bound is
    // then 2 x 9 = 18 times the party's strength, so 6,705,572 is kept whole if the strength is at
    // least 372,532 a second.
    ExpectHonestReportsKept(m_Server, Steps(), {8, {6705572}});
}

}  // namespace
}  // namespace crownlane::server
