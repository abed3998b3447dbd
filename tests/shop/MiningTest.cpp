/*
 * Checks the mine's arithmetic without a window or a server: the length of an interval, the amount
 * mined, the countdown text and the tick, whose state the caller keeps between calls.
 */
#include <gtest/gtest.h>

#include "shop/MiningClock.h"
#include "tables/data/ShopRules.h"

namespace crownlane {
namespace {

TEST(Mining, CountsWholeIntervalsUpToAFullMineAndShowsMinutesWithinTheHour) {
    // 60 less 10 leaves 50 minutes, or 3,000 s, so 9,000 s hold three whole intervals.
    const int interval = MiningIntervalSeconds(60, 10);
    EXPECT_EQ(interval, 3000);
    EXPECT_EQ(MinedKryptonite(9000, interval), 3);
    EXPECT_EQ(MiningCountdown(interval - 0.0), "50 : 00");
    EXPECT_EQ(MinedKryptonite(200.0 * interval, interval), kMostMinedKryptonite);
    // Whole hours are dropped: 90 minutes show as 30.
    EXPECT_EQ(MiningCountdown(90 * 60), "30 : 00");
    EXPECT_EQ(MiningCountdown(59.9), "00 : 59");
}

TEST(Mining, AnIntervalOfNothingMinesNothing) {
    // At level 60 and beyond no time is left, and the interval must not be divided by.
    for (const int level : {60, 61}) {
        const int interval = MiningIntervalSeconds(60, level);
        EXPECT_EQ(MinedKryptonite(1e6, interval), 0) << level;
    }
    EXPECT_EQ(MiningCountdown(0), "00 : 00");
    EXPECT_EQ(MiningCountdown(-5), "00 : 00");
}

TEST(Mining, AStoppedMineStaysStillAndARunningOneFollowsTheDeviceClock) {
    double mined = 0;
    double checked = 100;
    float update = 0;
    EXPECT_FALSE(TickMining(mined, checked, update, 160, 0.5f));
    EXPECT_EQ(mined, 0);
    mined = 0.01;
    checked = 160;
    // The 60 s between 160 and 220 are added to the 0.01 already mined.
    EXPECT_TRUE(TickMining(mined, checked, update, 220, 0.5f));
    EXPECT_DOUBLE_EQ(mined, 60.01);
    // The labels wait for a second of game time, however far the device's clock has moved.
    EXPECT_FALSE(TickMining(mined, checked, update, 400, 0.5f));
    EXPECT_TRUE(TickMining(mined, checked, update, 400, 0.5f));
    EXPECT_EQ(checked, 400);
}

}  // namespace
}  // namespace crownlane
