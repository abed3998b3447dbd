/*
 * Checks the siege screens' arithmetic and rules as plain function calls, with no battle, server
 * or window set up. The first group of tests covers figures: the sort name of a row, the result's
 * texts, and a result built either from a server's reply or from the local fight. The second
 * covers choices: which text a state, a registration or a refusal code leads to. No state passes
 * from one test to another, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <limits>

#include "frame/Text.h"
#include "protocol/ReplyRow.h"
#include "wars/siege/SiegeFigures.h"
#include "wars/siege/SiegeRules.h"

namespace crownlane {
namespace {

TEST(SiegeFigures, RegisteredRowsSortOwnFirstThenByProgressAndABosslessRowLast) {
    struct Case {
        bool m_Own;
        std::int64_t m_Left;
        std::int64_t m_Max;
        const char* m_Name;
    };
    // Another's row is 10000 less the percent of hit points taken: 500 left of 1000 is 50 percent,
    // so 09950. Five digits with leading zeros make text order match number order. An own row
    // ignores its hit points, even a maximum of 0.
    const Case cases[] = {{true, 500, 1000, "00000"},   {true, 0, 0, "00000"},       {false, 0, 1000, "09900"},
                          {false, 1000, 1000, "10000"}, {false, 500, 1000, "09950"}, {false, 7, 0, "99999"}};
    for (const Case& c : cases) {
        EXPECT_EQ(RegisteredRowName(c.m_Own, c.m_Left, c.m_Max), c.m_Name) << c.m_Left << "/" << c.m_Max;
    }
}

TEST(SiegeFigures, TheResultShowsShareDamageAndHitPointsAndNothingDividesByZero) {
    // The gauge and percent tell how much is gone from the boss in all, the share only this
    // attack's part: 250 of 1000 is 25, without a percent sign.
    const ResultFigures whole = FiguresOf({.iLeftHP = 0, .iMaxHP = 1000, .iAttackPoint = 250});
    EXPECT_FLOAT_EQ(whole.m_Gauge, 1);
    EXPECT_EQ(whole.m_Percent, "100%");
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
    // The start count comes back through the reference, the rest in the result. The fraction of
    // 1234.75 is dropped.
    const auto result = ReadEndRow(ReplyRow("`41`1234.75`5000`3`1`250"), startCount);
    ASSERT_TRUE(result);
    EXPECT_EQ(startCount, 41);
    EXPECT_EQ(result->iLeftHP, 1234);
    EXPECT_EQ(result->iMaxHP, 5000);
    EXPECT_EQ(result->iAttackAzitIndex, 3);
    EXPECT_EQ(result->iIsMyConqure, 1);
    EXPECT_EQ(result->iAttackPoint, 250);
    EXPECT_FALSE(ReadEndRow(ReplyRow("`41`many`5000`3`1`250"), startCount));
}

TEST(SiegeFigures, ALocalResultWithoutABossStandsWholeAtTheStartsMaximum) {
    const AzitResultInfo lost = LocalResult(std::nullopt, 9000, 2, 0);
    EXPECT_EQ(lost.iLeftHP, 9000);
    EXPECT_EQ(lost.iMaxHP, 9000);
    EXPECT_EQ(EndBossHitPoints(std::nullopt, 9000), 9000);

    // 4000.9 is cut to 4000, not rounded up to 4001.
    const AzitResultInfo fought = LocalResult(BossHitPoints{4000.9, 9000}, 9000, 2, 5000);
    EXPECT_EQ(fought.iLeftHP, 4000);
    EXPECT_EQ(fought.iMaxHP, 9000);
    EXPECT_EQ(fought.iAttackAzitIndex, 2);
    EXPECT_EQ(fought.iIsMyConqure, 0);
    EXPECT_EQ(fought.iAttackPoint, 5000);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(LocalResult(BossHitPoints{nan, nan}, 9000, 2, 0).iMaxHP, 0) << "no number is 0";
}

TEST(SiegeRules, TheBalloonMarksOnlyTheHideoutRegisteredForInThisBattle) {
    struct Case {
        int m_State, m_Battle, m_RegBattle, m_RegTarget, m_Target;
        bool m_Owned;
        int m_Text;
    };
    // From the third case on, one condition at a time spoils the match. In the last, battle 0
    // equals battle 0, yet target -1 matches no hideout.
    const Case cases[] = {{0, 42, 42, 2, 2, false, Text::AttackPlanned},
                          {1, 42, 42, 2, 2, false, Text::AttackNow},
                          {1, 42, 42, 2, 2, true, 0},
                          {0, 42, 41, 2, 2, false, 0},
                          {0, 42, 42, 2, 3, false, 0},
                          {0, 0, 0, -1, 0, false, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(BalloonText(c.m_State, c.m_Battle, c.m_RegBattle, c.m_RegTarget, c.m_Target, c.m_Owned), c.m_Text)
            << c.m_State << " " << c.m_Battle << "/" << c.m_RegBattle << " " << c.m_RegTarget << "/" << c.m_Target;
    }
    // State 0 wins over the flag beside it, which only matters from state 1.
    EXPECT_EQ(StateText(0, true), Text::SiegeRegistering);
    EXPECT_EQ(StateText(1, true), Text::SiegeConquered);
    EXPECT_EQ(StateText(1, false), Text::SiegeUnderWay);
}

TEST(SiegeRules, RefusedEndsUseUpTheStartAndThePrivateHideoutsSayTheirOwnTexts) {
    for (const char* code : {"0", "2", "3", "4", "5"}) EXPECT_TRUE(EndRefusalUsesStart(code)) << code;
    for (const char* code : {"1", "6", "9", ""}) EXPECT_FALSE(EndRefusalUsesStart(code)) << code;
    // The first entry with the code wins, so a duplicate further down goes unnoticed.
    const auto textOf = [](std::span<const RefusalText> texts, std::string_view code) {
        for (const RefusalText& text : texts) {
            if (text.m_Result == code) return text.m_Text;
        }
        return -1;
    };
    EXPECT_EQ(textOf(EndRefusals(false), "4"), Text::NotRegisteredHere);
    EXPECT_EQ(textOf(EndRefusals(true), "4"), Text::NotYourPrivateTarget);
    EXPECT_EQ(textOf(RegisterRefusals(false), "3"), Text::AlreadyRegistered);
    EXPECT_EQ(textOf(RegisterRefusals(true), "3"), Text::AlreadyRegisteredPrivate);
    EXPECT_EQ(textOf(StartRefusals(), "6"), Text::NotEnoughGold);
}

}  // namespace
}  // namespace crownlane
