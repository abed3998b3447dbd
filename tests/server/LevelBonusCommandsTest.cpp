/*
 * Claims level bonuses and resets their marks through the server's commands, checking both the
 * reply fields and the stored account. Each test first sets the account's experience to the lowest
 * value that gives the wanted level, then sends a claim by index. A paid claim sets a mark that
 * refuses the same index until a reset, which uses up one stored chance, clears it.
 */
#include <gtest/gtest.h>

#include "tables/data/LevelRules.h"
#include "tests/support/TestServer.h"

namespace crownlane::server {
namespace {

constexpr int kLevel3Rubies = 0;  // 50 rubies at level 3
constexpr int kLevel10Hero = 2;   // a grade-5 hero at level 10

class LevelBonus : public testing::Test {
protected:
    /// The least experience that reaches `level`.
    void ReachLevel(int level) {
        int low = 0;
        // Doubling finds an upper bound, then halving finds the exact threshold. If the level
        // began at 250 experience, `high` would grow 1, 2, 4 up to 256, and the search would
        // narrow to 250.
        int high = 1;
        while (LevelAt(m_Server.Tables(), high) < level) high *= 2;
        while (low < high) {
            const int middle = low + (high - low) / 2;
            LevelAt(m_Server.Tables(), middle) < level ? low = middle + 1 : high = middle;
        }
        m_Server.Arrange([high](Call& call) { call.account.m_Progress.m_Exp = high; });
    }

    ReplyRow Claim(int index) { return m_Server.Send("getlevelbonus", {{"LVBIndex", index}}).Row(); }

    TestServer m_Server;
};

TEST_F(LevelBonus, PaysEachReachedBonusOnce) {
    ReachLevel(2);
    EXPECT_TRUE(m_Server.Refuses("getlevelbonus", {{"LVBIndex", kLevel3Rubies}}));
    ReachLevel(3);
    const std::int64_t rubies = m_Server.Me().Rubies();
    const ReplyRow row = Claim(kLevel3Rubies);
    // Field 1 is -1 for a bonus without a hero; a hero bonus puts the new hero's ID in field 2.
    EXPECT_EQ(row.Int(1), -1);
    EXPECT_EQ(row.Long(4), rubies + 50);
    EXPECT_EQ(row.Text(5), "1");
    EXPECT_EQ(m_Server.Me().Rubies(), rubies + 50);
    // Index 0 is refused because it was just claimed, the others because they name no bonus.
    for (const char* index : {"0", "99", "-1", "a", ""}) {
        EXPECT_TRUE(m_Server.Refuses("getlevelbonus", {{"LVBIndex", index}})) << index;
    }
    EXPECT_TRUE(m_Server.Refuses("getlevelbonus", {{"LVBIndex", kLevel10Hero}}));
}

TEST_F(LevelBonus, GivesAHeroOfTheBonusGrade) {
    ReachLevel(10);
    const std::size_t heroes = m_Server.Me().m_Heroes.size();
    const ReplyRow row = Claim(kLevel10Hero);
    EXPECT_NE(row.Int(1), -1);
    EXPECT_EQ(row.Int(3), 5);
    Account me = m_Server.Me();
    ASSERT_EQ(me.m_Heroes.size(), heroes + 1);
    EXPECT_EQ(me.OwnedHero(row.Int(2)).m_Grade, 5);
}

TEST_F(LevelBonus, ResetSpendsAChanceAndClearsTheMarks) {
    EXPECT_TRUE(m_Server.Refuses("resetlevelbonus", {}, "2"));
    ReachLevel(3);
    Claim(kLevel3Rubies);
    // Two chances are granted so that the one left shows that a reset takes exactly one.
    m_Server.Arrange([](Call& call) { call.account.m_Rewards.m_LevelBonusResets = 2; });
    const ReplyRow row = m_Server.Send("resetlevelbonus").Row();
    EXPECT_EQ(row.Int(1), 1);
    EXPECT_EQ(m_Server.Me().m_Rewards.m_LevelBonusResets, 1);
    EXPECT_EQ(m_Server.Me().m_Rewards.m_LevelBonuses[0], 0);
    Claim(kLevel3Rubies);
    EXPECT_EQ(m_Server.Me().m_Rewards.m_LevelBonuses[0], 1);
}

}  // namespace
}  // namespace crownlane::server
