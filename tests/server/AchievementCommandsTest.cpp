/*
 * Checks that achievement counts sent by the client are believed only as far as the commands the
 * server has seen allow, and that the rewards built on them are paid once. A count travels from
 * the client's report into the account, and a claim then turns full steps of it into rubies. The
 * two halves are tested apart: the first goes through real commands, the second mostly through
 * counts set by hand.
 */
#include <gtest/gtest.h>

#include "tables/data/AchievementRules.h"
#include "tests/support/TestServer.h"

namespace crownlane::server {
namespace {

// Ten wins make a step and each step pays ten rubies; the sums below rest on these two numbers.
constexpr int kStagesWonStep = 10;
constexpr int kStagesWonRubies = 10;

TEST(ServerAchievements, TakesACountOnlyUpToTheCommandsThatArrivedAndNeverLowersIt) {
    TestServer server;
    // No battle command has arrived yet, so the claim is accepted as a request but raises nothing.
    ASSERT_TRUE(server.Send("summitAchive", {{"NewAchievementState", "50,50,50"}}).IsOk());
    EXPECT_EQ(server.Me().m_Rewards.m_Achievements[kStagesFought], 0);

    // A lost stage end with no stage started is refused, but the client has counted it all the same.
    EXPECT_TRUE(server.Refuses("stageclear", {{"StageStartCnt", 1}, {"StageIndex", 0}, {"isClear", 0}}));
    ASSERT_TRUE(server.Send("summitAchive", {{"NewAchievementState", "5,5,5"}}).IsOk());
    const Counts& counts = server.Me().m_Rewards.m_Achievements;
    // Five were claimed of each, but one lost stage end arrived, which allows one battle fought,
    // one lost and none won.
    EXPECT_EQ(counts[kStagesFought], 1);
    EXPECT_EQ(counts[kStagesWon], 0);
    EXPECT_EQ(counts[kStagesLost], 1);

    // A lower report, as from a client that lost its counts, leaves the stored count as it is.
    ASSERT_TRUE(server.Send("summitAchive", {{"NewAchievementState", "0,0,0"}}).IsOk());
    EXPECT_EQ(server.Me().m_Rewards.m_Achievements[kStagesFought], 1);
    EXPECT_TRUE(server.Refuses("summitAchive", {{"NewAchievementState", std::string(200, '1')}}));

    // Each battle started allows a bounded number of the battle's own events.
    server.Send("startstage", {{"StageIndex", 0}});
    // One started stage allows some monsters but fewer than a thousand, so the claim of 100000 is
    // cut down and not refused.
    ASSERT_TRUE(server.Send("summitAchive", {{"NewAchievementState", "0,0,0,100000,100000,100000"}}).IsOk());
    EXPECT_GT(server.Me().m_Rewards.m_Achievements[kMonstersDefeated], 0);
    EXPECT_LT(server.Me().m_Rewards.m_Achievements[kMonstersDefeated], 1000);
}

TEST(ServerAchievements, PaysTheStepsReachedOnceAndRefusesInflatedCounts) {
    TestServer server;
    server.Arrange([](Call& call) {
        Rewards& rewards = call.account.m_Rewards;
        // 25 wins reach two steps of ten, and one is already paid, so exactly one is left to
        // claim.
        rewards.m_Achievements.Set(kStagesWon, 2 * kStagesWonStep + 5);
        rewards.m_AchievementSteps.Set(kStagesWon, 1);
    });
    const std::int64_t rubies = server.Me().Rubies();
    const ReplyRow row = server.Send("getachievementreward", {{"ACVIndex", kStagesWon}}).Row();
    EXPECT_EQ(row.Long(1), rubies + kStagesWonRubies);
    EXPECT_EQ(row.Int(2), 1);
    EXPECT_EQ(server.Me().m_Rewards.m_AchievementSteps[kStagesWon], 2);
    // The third step needs 30 wins and there are 25, so a second claim finds nothing.
    EXPECT_TRUE(server.Refuses("getachievementreward", {{"ACVIndex", kStagesWon}}, "2"));

    // The inflated report is cut down first, which leaves the count too low for a step.
    ASSERT_TRUE(server.Send("summitAchive", {{"NewAchievementState", "900,900,900"}}).IsOk());
    EXPECT_TRUE(server.Refuses("getachievementreward", {{"ACVIndex", kStagesFought}}, "2"));
    // A place beyond the table, a negative one, a letter and an empty text.
    for (const char* index : {"99", "-1", "a", ""}) {
        EXPECT_TRUE(server.Refuses("getachievementreward", {{"ACVIndex", index}})) << index;
    }
}

TEST(ServerAchievements, TheVeteranHasStepsToClaim) {
    TestServer server(TestServer::kVeteran);
    const Rewards rewards = server.Me().m_Rewards;
    // Every achievement in the table must offer the veteran at least one unpaid step.
    for (int place = 0; place < server.Tables().m_ACV.SlotCount(); ++place) {
        const AchievementTable& record = *server.Tables().m_ACV.At(place);
        EXPECT_GE(ClaimableSteps(rewards.m_Achievements[place], rewards.m_AchievementSteps[place], record.NeedCnts), 1);
    }
}

}  // namespace
}  // namespace crownlane::server
