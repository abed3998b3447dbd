/*
 * Sends the world boss commands to a test server and reads their effect back from the replies and
 * the account. The tests move the server's clock by hand to a chosen moment of a four-hour cycle,
 * start a fight, report damage and end it with the count that the start returned. Reading the
 * shared hit points is itself a command. Where a nearly dead boss is needed, the account is edited
 * directly, after the clock has been set.
 */
#include <gtest/gtest.h>

#include <vector>

#include "base/Numbers.h"
#include "tests/server/BossReportCases.h"
#include "tests/support/TestServer.h"

namespace crownlane::server {
namespace {

// Seconds from one period's opening to the next; the openings fall on multiples of 14,400 on the
// server's clock.
constexpr int kCycle = 4 * 3600;

class WorldBossCommands : public testing::Test {
protected:
    /// To the moment that lies `seconds` into the next period.
    void EnterPeriod(int seconds = 60) {
        const std::int64_t now = ToLong(m_Server.m_Clock.Now());
        // With the clock at 15,000 the remainder is 600, so the default 60 advances it by 14,400 -
        // 600 + 60 = 13,860 to 28,860, a minute past the boundary at 28,800. A call from within a
        // period therefore goes on to the next one, and -60 stops a minute short of the opening.
        m_Server.m_Clock.Advance(static_cast<double>(kCycle - now % kCycle + seconds));
    }

    // The count is read from the account at each call, so a second start sends the current count
    // and not that of the first.
    ReplyPacket Start() { return m_Server.Send("startworldboss", {{"StageStartCnt", StartCount()}}); }
    ReplyPacket Report(std::int64_t damage) {
        return m_Server.Send("reportreduceworldbosshp", {{"LastMessageTime", 0}, {"reportAttackPoint", damage}});
    }
    ReplyPacket End(int startCount, std::int64_t damage) {
        return m_Server.Send("endworldboss", {{"StageStartCnt", startCount}, {"AttackPoint", damage}, {"PlayTime", 3}});
    }
    int StartCount() { return m_Server.Me().m_Progress.m_StageStartCount; }
    std::int64_t HitPoints() { return m_Server.Send("worldbossranking").Row().Long(8); }
    /// As if the player's earlier fights of the period had taken all of the boss but `hitPoints`: no one fight can.
    void LeaveTheBoss(std::int64_t hitPoints) {
        const ReplyRow shown = m_Server.Send("worldbossranking").Row();
        m_Server.Arrange([&](Call& call) {
            // The player's damage and what is left add up to the whole boss. If the reply shows 0
            // dealt and 5,000,000 left, asking for 1,000 stores 4,999,000 as dealt.
            call.account.m_WorldBoss = {.m_Period = shown.Int(5),
                                        .m_Damage = shown.Long(1) + shown.Long(8) - hitPoints};
        });
    }

    // The hit points are read as a second player, so the shared cases see what others see and not
    // only the fighter's view. The functions hold `this` and must not outlive the fixture.
    BossFightSteps Steps() {
        return {[this] { return Start(); }, [this](std::int64_t damage) { return Report(damage); },
                [this] { return m_Server.SendAs("watcher", "worldbossranking").Row().Long(8); }};
    }

    TestServer m_Server{TestServer::kVeteran};
};

TEST_F(WorldBossCommands, TheScheduleOpensThePeriodAndTheFirstTryIsFree) {
    EnterPeriod(-60);
    const ReplyRow before = m_Server.Send("worldbossranking").Row();
    EXPECT_EQ(before.Int(4), 0);
    EXPECT_TRUE(m_Server.Refuses("startworldboss", {{"StageStartCnt", StartCount()}}, "2")) << "outside a period";

    m_Server.m_Clock.Advance(120);
    const ReplyRow during = m_Server.Send("worldbossranking").Row();
    EXPECT_EQ(during.Int(4), 1);
    EXPECT_EQ(during.Int(5), before.Int(5)) << "the period that was coming is on";
    const std::int64_t rubies = m_Server.Me().Rubies();
    const ReplyRow first = Start().Row();
    EXPECT_EQ(first.Long(2), rubies);
    EXPECT_EQ(first.Long(3), during.Long(8));
    // The first fight ends without damage, and the rubies read before it were not touched by the
    // free try, so the difference below is the price of the second try alone.
    End(first.Int(1), 0);
    EXPECT_EQ(Start().Row().Long(2), rubies - 100) << "the second try costs 100";
    // One ruby short of the price.
    m_Server.Arrange([](Call& call) { call.account.m_Balances[static_cast<int>(Currency::Ruby)] = 199; });
    EXPECT_TRUE(m_Server.Refuses("startworldboss", {{"StageStartCnt", StartCount()}})) << "the third costs 200";
}

TEST_F(WorldBossCommands, ReportsAndTheEndLowerTheSharedHitPointsByWhatWasAcceptedOnce) {
    EnterPeriod();
    const std::int64_t untouched = HitPoints();
    EXPECT_TRUE(m_Server.TakesNothing("reportreduceworldbosshp", {{"LastMessageTime", 0}, {"reportAttackPoint", 5}}))
        << "a report without a running start";
    EXPECT_EQ(HitPoints(), untouched);
    const int startCount = Start().Row().Int(1);
    const std::int64_t atStart = HitPoints();
    const std::int64_t afterReport = Report(1'000'000).Row().Long(1);
    EXPECT_EQ(afterReport, atStart - 1'000'000) << "no time passed, so only the report counts";
    // Taken at face value, it would give the boss 500 hit points back.
    EXPECT_EQ(Report(-500).Row().Long(1), afterReport) << "a negative report counts as none";

    // Of this total 1,000,000 was already reported, so the end takes another 500,000. Adding the
    // whole total again would have taken 2,500,000 from the boss.
    const ReplyRow end = End(startCount, 1'500'000).Row();
    EXPECT_EQ(end.Long(3), 1'500'000) << "the end adds only what the reports did not";
    EXPECT_EQ(HitPoints(), atStart - 1'500'000);
    EXPECT_GT(end.Int(2), 0);
    EXPECT_TRUE(m_Server.Refuses("endworldboss", {{"StageStartCnt", startCount}, {"AttackPoint", 9}, {"PlayTime", 3}}))
        << "an end is paid once";
    EXPECT_TRUE(m_Server.TakesNothing("reportreduceworldbosshp", {{"LastMessageTime", 0}, {"reportAttackPoint", 5}}))
        << "no report after the end";
}

TEST_F(WorldBossCommands, AFightTakesNoMoreThanTheBossHadAndNothingAfterItsWindow) {
    EnterPeriod();
    LeaveTheBoss(1000);
    // The end replies with the damage of the whole period, so what the account held before the
    // fight has to be known for the sum below.
    const std::int64_t earlier = m_Server.Me().m_WorldBoss.m_Damage;
    const ReplyRow start = Start().Row();
    const std::int64_t given = start.Long(3);
    EXPECT_EQ(given, 1000);
    const ReplyRow beyond = Report(given * 10).Row();
    EXPECT_EQ(beyond.Long(1), 0);
    EXPECT_EQ(beyond.Int(2), 1) << "the boss is dead";
    EXPECT_EQ(End(start.Int(1), given * 20).Row().Long(3), earlier + given);
    EXPECT_TRUE(m_Server.Refuses("startworldboss", {{"StageStartCnt", StartCount()}}, "3"));

    EnterPeriod();
    const std::int64_t whole = HitPoints();
    Start();
    // The reports only count within the fight's window, and 60 s is past it. The clock then stands
    // still, so the hit points read here can be compared exactly with the late report's reply.
    m_Server.m_Clock.Advance(60);
    const std::int64_t drained = HitPoints();
    EXPECT_LT(drained, whole) << "the seeded players fight too";
    EXPECT_EQ(Report(1000).Row().Long(1), drained) << "a report after the 40 s and its grace counts nothing";
}

TEST_F(WorldBossCommands, AFallenBossRefusesTheNextStartAndNoScoreGrowsOnIt) {
    EnterPeriod(600);
    LeaveTheBoss(1000);
    const ReplyRow start = Start().Row();
    Report(start.Long(3));
    End(start.Int(1), 0);
    // Reads the score column of each row in the order of the reply, so comparing two readings also
    // notices a change of rank.
    const auto scores = [this] {
        std::vector<std::int64_t> read;
        m_Server.Send("worldbossranking").ForEachRow([&read](const ReplyRow& row) { read.push_back(row.Long(2)); });
        return read;
    };
    const std::vector<std::int64_t> atTheFall = scores();
    ASSERT_GT(atTheFall.size(), 2u) << "the seeded players are ranked too";
    // A minute is enough for the seeded players to wear down a living boss, as the test above
    // shows, so unchanged scores here come from the boss being dead.
    m_Server.m_Clock.Advance(60);
    EXPECT_EQ(HitPoints(), 0);
    EXPECT_EQ(scores(), atTheFall) << "nobody gains on a boss at 0, seeded or not";
    EXPECT_TRUE(m_Server.Refuses("startworldboss", {{"StageStartCnt", StartCount()}}, "3"));
}

TEST_F(WorldBossCommands, AFinishedPeriodMailsTheRankAndTheKillOnceAndSurvivesARestart) {
    EnterPeriod();
    LeaveTheBoss(1000);
    const ReplyRow start = Start().Row();
    Report(start.Long(3));
    End(start.Int(1), 0);
    const size_t mails = m_Server.Me().m_Mails.size();
    // This lands 3,660 s into the cycle, when the period is over. The mails are counted after a
    // further command has reached the server.
    m_Server.m_Clock.Advance(3600);
    m_Server.Send("worldbossranking");
    EXPECT_EQ(m_Server.Me().m_Mails.size(), mails + 2) << "the first place and the kill";
    // The same command is sent again after the restart, so mails that were not stored as paid
    // would arrive a second time.
    m_Server.Restart();
    m_Server.Login();
    m_Server.Send("worldbossranking");
    EXPECT_EQ(m_Server.Me().m_Mails.size(), mails + 2);
}

TEST_F(WorldBossCommands, ForgedReportsAreCutToThePartysBound) {
    EnterPeriod();
    ExpectForgedReportsCut(m_Server, Steps());
}

TEST_F(WorldBossCommands, AnHonestFightsReportsAreKeptWhole) {
    EnterPeriod();
    ExpectHonestReportsKept(m_Server, Steps(),
                            {8, {8666843, 32176766, 31768572, 26804713, 6940943, 961738, 11909703, 5908385, 1471755}});
}

}  // namespace
}  // namespace crownlane::server
