/*
 * Checks the label and the reward that belong to a place in a ranking.
 */
#include <gtest/gtest.h>

#include "frame/ErrorList.h"
#include "modes/ranked/RankLabel.h"
#include "tables/data/RankRules.h"

namespace crownlane {
namespace {

TEST(Ranking, TheOwnRankShowsItsPlaceOrItsTier) {
    constexpr int kEnglish = 1;
    // The label's words come from this file, so it is loaded first, in the language that the
    // expected texts are written in.
    ErrorList::Load_ErrorListFile("GameTable/ErrorList", kEnglish);
    struct Case {
        int m_Rank;
        int m_Total;
        std::string m_Label;
    } const cases[] = {
        {0, 0, "-"},
        {1, 0, "#1"},
        {16, 16, "#16"},
        {17, 1000, "#17 (top 2%, high tier)"},
        {190, 1000, "#190 (top 20%, high tier)"},
        {200, 1000, "#200 (top 21%, mid tier)"},
        {300, 1000, "#300 (top 31%, mid tier)"},
        {600, 1000, "#600 (top 61%, low tier)"},
        {1'200, 1'201, "#1,200 (top 100%, low tier)"},
        {17, 17, "-"},
        {20, 0, "-"},
    };
    // Ranks 1 to 16 show the bare place. Beyond them the share is the whole percent plus one: 190
    // of 1000 gives 20, still high, and 200 gives 21, already mid. 17 of 17 would be 101 percent
    // and shows a dash.
    for (const Case& c : cases)
        EXPECT_EQ(RankLabelText(c.m_Rank, c.m_Total), c.m_Label) << c.m_Rank << "/" << c.m_Total;
    EXPECT_EQ(RankPercent(5, 0), std::nullopt);
}

TEST(Ranking, TheFirstSixteenRanksPayFallingRubies) {
    // From rank 7 to rank 16 the reward falls by 90 in nine steps; ranks outside 1 to 16 pay 0.
    const std::pair<int, int> cases[] = {{1, 900},  {2, 700}, {3, 500}, {6, 200}, {7, 190},
                                         {16, 100}, {17, 0},  {0, 0},   {-1, 0}};
    for (const auto& [rank, rubies] : cases) EXPECT_EQ(RankRewardRubies(rank), rubies) << rank;
}

}  // namespace
}  // namespace crownlane
