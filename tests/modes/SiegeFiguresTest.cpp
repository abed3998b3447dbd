/*
 * Checks the pure functions behind the siege windows: the sort names of rows, the figures of a
 * result, the reading of an end reply, and the result the client makes up by itself.
 */
#include <gtest/gtest.h>

#include <limits>

#include "modes/siege/SiegeFigures.h"
#include "protocol/ReplyRow.h"

namespace crownlane {
namespace {

TEST(SiegeFigures, RegisteredRowsSortOwnFirstThenByProgressAndABosslessRowLast) {
    struct Case {
        bool m_Own;
        std::int64_t m_Left;
        std::int64_t m_Max;
        const char* m_Name;
    };
    // The names are sorted as text, so they all have five digits. Another's row is 9900 plus the
    // percent left: 500 of 1000 gives 09950, and an untouched boss 10000. A row without a maximum
    // gets 99999 and comes last.
    const Case cases[] = {{true, 500, 1000, "00000"},   {true, 0, 0, "00000"},       {false, 0, 1000, "09900"},
                          {false, 1000, 1000, "10000"}, {false, 500, 1000, "09950"}, {false, 7, 0, "99999"}};
    for (const Case& c : cases) {
        EXPECT_EQ(RegisteredRowName(c.m_Own, c.m_Left, c.m_Max), c.m_Name) << c.m_Left << "/" << c.m_Max;
    }
}

TEST(SiegeFigures, TheResultShowsShareDamageAndHitPointsAndNothingDividesByZero) {
    const ResultFigures whole = FiguresOf({.iLeftHP = 0, .iMaxHP = 1000, .iAttackPoint = 250});
    EXPECT_FLOAT_EQ(whole.m_Gauge, 1);
    EXPECT_EQ(whole.m_Percent, "100%");
    // The share is this attack's part of the maximum, 250 of 1000, while the percent covers all
    // that the boss has lost.
    EXPECT_EQ(whole.m_Share, "25");
    EXPECT_EQ(whole.m_Damage, "250");
    EXPECT_EQ(whole.m_HitPoints, "0 / 1,000");

    const ResultFigures none = FiguresOf({.iLeftHP = 5, .iMaxHP = 0, .iAttackPoint = 9});
    EXPECT_FLOAT_EQ(none.m_Gauge, 0);
    EXPECT_EQ(none.m_Percent, "0%");
    EXPECT_EQ(none.m_Share, "0");
}

TEST(SiegeFigures, AnEndRowKeepsTheWholeHitPointsAndRefusesOnesThatAreNoNumber) {
    int startCount = 0;
    const auto result = ReadEndRow(ReplyRow("`41`1234.75`5000`3`1`250"), startCount);
    ASSERT_TRUE(result);
    EXPECT_EQ(startCount, 41);
    // The fraction is cut off, not rounded.
    EXPECT_EQ(result->iLeftHP, 1234);
    EXPECT_EQ(result->iMaxHP, 5000);
    EXPECT_EQ(result->iAttackAzitIndex, 3);
    EXPECT_EQ(result->iIsMyConqure, 1);
    EXPECT_EQ(result->iAttackPoint, 250);
    // Text in place of the hit points refuses the whole row rather than reading as 0, which would
    // look like a fallen boss.
    EXPECT_FALSE(ReadEndRow(ReplyRow("`41`many`5000`3`1`250"), startCount));
}

TEST(SiegeFigures, ALocalResultWithoutABossStandsWholeAtTheStartsMaximum) {
    // With no boss to read, the start's maximum stands for both figures, so the boss counts as
    // unhurt.
    const AzitResultInfo lost = LocalResult(std::nullopt, 9000, 2, 0);
    EXPECT_EQ(lost.iLeftHP, 9000);
    EXPECT_EQ(lost.iMaxHP, 9000);
    EXPECT_EQ(EndBossHitPoints(std::nullopt, 9000), 9000);

    const AzitResultInfo fought = LocalResult(BossHitPoints{4000.9, 9000}, 9000, 2, 5000);
    EXPECT_EQ(fought.iLeftHP, 4000);
    EXPECT_EQ(fought.iMaxHP, 9000);
    EXPECT_EQ(fought.iAttackAzitIndex, 2);
    EXPECT_EQ(fought.iIsMyConqure, 0);
    EXPECT_EQ(fought.iAttackPoint, 5000);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Converting NaN to an integer is undefined in C++, so it has to be caught before the cast.
    EXPECT_EQ(LocalResult(BossHitPoints{nan, nan}, 9000, 2, 0).iMaxHP, 0) << "no number is 0";
}

}  // namespace
}  // namespace crownlane
