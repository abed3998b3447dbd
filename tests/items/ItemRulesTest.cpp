/*
 * Checks the price rules for runes, weapons, materials and summon stones as plain calculations,
 * with no driver or login.
 */
#include <gtest/gtest.h>

#include "tables/data/ItemRules.h"

namespace crownlane {
namespace {

TEST(ItemRules, PricesHoldPastTheIntRangeAndGiveNothingForAnUnknownGrade) {
    EXPECT_EQ(RuneMakeGold(kMostRunesMade), 1'000'000'000);
    EXPECT_EQ(RuneMakePieces(kMostRunesMade), 10'000);
    EXPECT_EQ(PremiumRuneRubies(kMostRunesMade), 50'000);
    EXPECT_EQ(RuneExtractGold(3, 5), 45'000'000);
    EXPECT_EQ(RuneExtractPieces(3, 5), 405);
    // An int ends at 2'147'483'647, so this price and the next one only come out right in 64 bits.
    EXPECT_EQ(RuneExtractGold(3, 300), 2'700'000'000);
    EXPECT_EQ(WeaponExtractGold(30), 3'000'000'000);
    EXPECT_EQ(WeaponExtractBonus(4), 16);

    const struct {
        int m_Slot;
        std::int64_t m_Gold;
    } unlocks[] = {{0, 1'000'000}, {2, 3'000'000}, {4, 10'000'000}, {5, 0}, {-1, 0}};
    for (const auto& unlock : unlocks) EXPECT_EQ(RuneSlotUnlockPrice(unlock.m_Slot), unlock.m_Gold) << unlock.m_Slot;

    // Halving the second number from 50 to 25 doubles the price from 20 to 40. At 0 or below the
    // price is 0, so nothing is divided by 0.
    EXPECT_EQ(MaterialUnitSellPrice(10, 50), 20);
    EXPECT_EQ(MaterialUnitSellPrice(10, 25), 40);
    EXPECT_EQ(MaterialUnitSellPrice(10, 0), 0);
    EXPECT_EQ(MaterialUnitSellPrice(10, -3), 0);
    // Grade 3 sells at 30 a stone, 12 of them for 360; grade 7 is worth 5 a stone.
    EXPECT_EQ(12 * SummonStoneSellPrice(3), 360);
    EXPECT_EQ(12 * SummonStoneSellPrice(7), 60);
}

}  // namespace
}  // namespace crownlane
