/*
 * Follows the daily quests from the commands that count for them to the reward. Accepted commands
 * raise the counts in the account's m_Today, getdayqueststate reports them, and getquestreward
 * pays a quest whose count is full, once. The reward test sets the counts directly, so it needs no
 * summons.
 */
#include <gtest/gtest.h>

#include "server/core/Economy.h"
#include "tables/data/SummonRules.h"
#include "tests/support/TestServer.h"

namespace crownlane::server {
namespace {

// The quest numbers serve both as positions in m_Quests and as the DayQuestIndex of a claim.
constexpr int kSummonQuest = 1;  // three summons for 10 rubies
constexpr int kMineQuest = 8;    // two mine collections for 5 rubies
constexpr int kSecondsPerDay = 24 * 3600;
constexpr int kKryptoniteInterval = kKryptoniteMiningMinutes * 60;

TEST(ServerQuests, CountsTheirCommandsAfreshEachDay) {
    TestServer server;
    // A new account has nothing to collect yet, and the refused try leaves the count at 0.
    EXPECT_TRUE(server.Refuses("getminingkriptonite", {}, "2"));
    EXPECT_EQ(server.Me().m_Today.m_Quests[kMineQuest], 0);
    for (int collection = 1; collection <= 2; ++collection) {
        // Each collection needs its own wait, so the clock moves on inside the loop.
        server.m_Clock.Advance(kKryptoniteInterval + 1);
        ASSERT_TRUE(server.Send("getminingkriptonite").IsOk());
    }
    const ReplyRow state = server.Send("getdayqueststate").Row();
    // One count for each quest from 0 on, so the 2 stands at position 8, the mine quest.
    EXPECT_EQ(state.Text(1), "0,0,0,0,0,0,0,0,2");
    EXPECT_EQ(state.Text(2), "");

    server.m_Clock.Advance(kSecondsPerDay);
    EXPECT_EQ(server.Send("getdayqueststate").Row().Text(1), "");
}

TEST(ServerQuests, ARefusedCommandDoesNotCount) {
    TestServer server(TestServer::kVeteran);
    EXPECT_TRUE(server.Refuses("instantsummon", {{"SummonGrade", kSpecialSummonGrade}, {"ElementType", 99}}));
    for (int summon = 0; summon < 3; ++summon) {
        ASSERT_TRUE(server.Send("instantsummon", {{"SummonGrade", kSpecialSummonGrade}, {"ElementType", 0}}).IsOk());
    }
    // Four requests were sent; a count of 4 would mean that the refused one was included.
    EXPECT_EQ(server.Me().m_Today.m_Quests[kSummonQuest], 3);
}

TEST(ServerQuests, PaysACompleteQuestOnce) {
    TestServer server;
    const auto claim = [&server](int quest) { return server.Send("getquestreward", {{"DayQuestIndex", quest}}); };
    // One short of the three summons needed.
    server.Arrange([](Call& call) { call.account.m_Today.m_Quests.Set(kSummonQuest, 2); });
    EXPECT_TRUE(server.Refuses("getquestreward", {{"DayQuestIndex", kSummonQuest}}, "2"));

    server.Arrange([](Call& call) { call.account.m_Today.m_Quests.Set(kSummonQuest, 3); });
    const std::int64_t rubies = server.Me().Rubies();
    const ReplyRow row = claim(kSummonQuest).Row();
    EXPECT_EQ(row.Long(1), rubies + 10);
    EXPECT_EQ(row.Long(3), server.Me().Gold());
    // A mark for each quest by position: 0 for quest 0, 1 for the quest just paid.
    EXPECT_EQ(row.Text(6), "0,1");
    EXPECT_TRUE(server.Refuses("getquestreward", {{"DayQuestIndex", kSummonQuest}}, "2"));

    // Sent as text so that a word can be tried beside numbers outside the quests.
    for (const char* quest : {"10", "99", "-1", "a"}) {
        EXPECT_TRUE(server.Refuses("getquestreward", {{"DayQuestIndex", quest}})) << quest;
    }
}

}  // namespace
}  // namespace crownlane::server
