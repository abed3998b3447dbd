/*
 * Plays whole dungeon runs through driver scripts and checks how long the party needs or lasts.
 * The scripts lead from the login to the deck, kFight starts the battle, and PlayUntilShown
 * measures the time until the closing widget appears.
 */
#include <gtest/gtest.h>

#include "base/Format.h"
#include "battle/field/BattleManager.h"
#include "frame/Main.h"
#include "net/UserData.h"
#include "tools/drive/Driver.h"

namespace crownlane {
namespace {

// Whole runs of the veteran's capped party against the real server, with automatic skills at normal speed.

constexpr const char* kFight = "until 14500\ntap 14580\ntap 14525\ntap 1301\nuntil 8500\nwait 0.5\ntap 8548";

/// The seconds of play until the widget shows, at most `most`.
double PlayUntilShown(Driver& driver, const char* widget, double most) {
    // Counts in steps of one second. A widget that does not show in time gives `most` itself,
    // which is why the callers demand a result below their limit.
    double played = 0;
    for (; played < most && !driver.Shows(widget); ++played) driver.Play(1);
    return played;
}

TEST(Balance, ACappedPartyClearsTheWeekdayDungeonOnEveryDay) {
    for (int day = 0; day < 7; ++day) {
        Driver driver({.m_Veteran = true});
        driver.Run("login\nwait 2");
        // Seven successive days cover each weekday once, whichever one the first login falls on;
        // day 2 skips 172,800 seconds. The window 4100 has to be gone before the dungeon's buttons
        // are tapped.
        if (day > 0) driver.Run(Format("skip {0}\nrestart\nlogin\nuntil 4101\ntap 4101\ngone 4100", day * 86400));
        driver.Run("tap 6113\nuntil 15300\ntap 15310\nuntil 7000\ntap 7005");
        driver.Run(kFight);
        SCOPED_TRACE(Main::m_UserData->m_CurDay);
        EXPECT_LT(PlayUntilShown(driver, "9000", 300), 300);
        EXPECT_EQ(Main::m_BattleManager->m_ClientStageStartInfo.m_isClear, 1);
    }
}

TEST(Balance, ACappedPartyHoldsOutInTheInfinityDungeonForAMinuteOrTwoAndFalls) {
    for (const std::uint64_t seed : {1, 2, 3}) {
        Driver driver({.m_Veteran = true, .m_Seed = seed});
        driver.Run("login\nwait 2\ntap 6113\ntap 15314\nuntil 8398\ntap 8357");
        driver.Run(kFight);
        const double held = PlayUntilShown(driver, "7550", 600);
        // A party still standing after 600 seconds returns 600 and so fails the upper bound.
        EXPECT_GT(held, 45) << seed;
        EXPECT_LT(held, 300) << seed;
    }
}

}  // namespace
}  // namespace crownlane
