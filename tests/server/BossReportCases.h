#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

#include "base/Numbers.h"
#include "tests/support/TestServer.h"

namespace crownlane::server {

/// How a test fights one kind of shared boss.
struct BossFightSteps {
    std::function<ReplyPacket()> m_Start;
    std::function<ReplyPacket(std::int64_t)> m_Report;
    /// The boss's hit points as another player is shown them, through a command of his own.
    std::function<std::int64_t()> m_Seen;
};

/// What a veteran's party dealt each second of a real battle of that kind, after the few seconds that the battle
/// takes to load, as the client reported it.
struct HonestFight {
    int m_LoadingSeconds = 8;
    std::vector<std::int64_t> m_Reports;
};

/// A report before any start is taken as 0. Then, in one fight of a party of one new hero, the largest number, a
/// report a little over the bound and many small ones past it are each cut to what the fight may take by then: twice
/// the party's strength for every second begun since the start. Another player sees the boss fall by just that.
inline void ExpectForgedReportsCut(TestServer& server, const BossFightSteps& steps) {
    const std::int64_t untouched = steps.m_Seen();
    const Account account = server.Me();
    const ReplyPacket early = steps.m_Report(std::numeric_limits<std::int64_t>::max());
    EXPECT_TRUE(early.IsOk()) << "a report before any start: " << early.m_Result;
    int rows = 0;
    early.ForEachRow([&rows](const ReplyRow&) { ++rows; });
    EXPECT_EQ(rows, 0) << "a report before any start names no boss";
    Account after = server.Me();
    // The seeded players' friend requests come on the world's clock, whatever the command.
    after.m_Rewards.m_AchievementTally = account.m_Rewards.m_AchievementTally;
    after.m_Friendships = account.m_Friendships;
    EXPECT_TRUE(after == account) << "a report before any start";
    EXPECT_EQ(steps.m_Seen(), untouched) << "a report before any start, as another player sees it";

    server.Arrange([](Call& call) {
        std::array<int, kPartySize>& party = call.account.m_Decks.m_Party;
        std::fill(party.begin() + 1, party.end(), kEmptySlot);
        Hero& hero = call.account.OwnedHero(party[0]);
        hero.m_Exp = hero.m_EnchantLevel = 0;
    });
    const ReplyPacket start = steps.m_Start();
    ASSERT_TRUE(start.IsOk()) << start.m_Result;
    const double strength = server.Me().m_BossFight.m_DamagePerSecond;
    ASSERT_GT(strength, 0);
    const auto bound = [&](int seconds) { return ToLong(2 * strength * seconds); };
    const std::int64_t second = bound(1);

    struct Case {
        const char* m_What;
        std::vector<std::int64_t> m_Reports;
    };
    const Case cases[] = {
        {"the largest number", {std::numeric_limits<std::int64_t>::max()}},
        {"a little over the bound", {second + 1000}},
        {"many small reports past it", std::vector<std::int64_t>(25, second / 10)},
    };
    int seconds = 1;
    for (const Case& forged : cases) {
        const std::int64_t before = steps.m_Report(0).Row().Long(1);
        ASSERT_GT(before, 3 * second) << "the boss outlasts the cases";
        const std::int64_t seen = steps.m_Seen();
        std::int64_t left = before;
        for (const std::int64_t report : forged.m_Reports) left = steps.m_Report(report).Row().Long(1);
        const std::int64_t allowed = bound(seconds) - bound(seconds - 1);
        EXPECT_EQ(before - left, allowed) << forged.m_What;
        EXPECT_EQ(seen - steps.m_Seen(), allowed) << forged.m_What << ", as another player sees it";
        server.m_Clock.Advance(1);
        ++seconds;
    }
}

/// Every report of the honest fight is taken whole.
inline void ExpectHonestReportsKept(TestServer& server, const BossFightSteps& steps, const HonestFight& fight) {
    const ReplyPacket start = steps.m_Start();
    ASSERT_TRUE(start.IsOk()) << start.m_Result;
    server.m_Clock.Advance(fight.m_LoadingSeconds);
    for (const std::int64_t report : fight.m_Reports) {
        const std::int64_t before = steps.m_Report(0).Row().Long(1);
        const std::int64_t left = steps.m_Report(report).Row().Long(1);
        EXPECT_EQ(before - left, report);
        EXPECT_EQ(steps.m_Seen(), left) << "as another player is shown it";
        server.m_Clock.Advance(1);
    }
}

}  // namespace crownlane::server
