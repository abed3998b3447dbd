/*
 * Feeds the potion window the running times of five buffs and checks which icons show, what time
 * they have left and which potions count as active.
 */
#include <gtest/gtest.h>

#include "engine/ports/Ports.h"
#include "engine/widgets/Label.h"
#include "frame/Main.h"
#include "items/UsePotionWindow.h"
#include "tools/drive/Driver.h"

namespace crownlane {
namespace {

TEST(PotionBuffs, RunningBuffsFillTheIconsInOrderAndEndAtHalfAnHour) {
    Driver driver{{.m_Veteran = true}};
    driver.Run("login");
    UsePotionWindow& potions = *Main::m_UsePotionWindow;
    // The values are seconds already run out of 1800: 100 leaves 1700, shown as 28:20, and 1799.5
    // leaves half a second, rounded up to 1. As 0 and 5000 take no icon, 1799.5 moves up to the
    // second.
    potions.SetServerBuffTimeData("100,5000,0,1799.5,1800");
    potions.Tick();
    const auto icon = [&](int k) { return potions.m_BuffWindowPanel->m_StageBuffSlot[k]; };
    const auto left = [&](int k) {
        return icon(k)->m_Root->IsActive() ? icon(k)->GetNode().Find("LeftTime")->Get<Label>()->Text() : "hidden";
    };
    // 0 reads as off; the others age by what the clock moved, almost nothing here.
    EXPECT_EQ(left(0), "00 : 28 : 20");
    EXPECT_EQ(left(1), "00 : 00 : 01");
    EXPECT_EQ(left(2), "hidden");
    EXPECT_TRUE(potions.GetPotionState(122));
    EXPECT_FALSE(potions.GetPotionState(107));

    driver.Run("wait 2");
    EXPECT_FALSE(potions.GetPotionState(122)) << "ended once the clock passed half an hour";
    EXPECT_TRUE(potions.GetPotionState(107)) << "a buff just restarted runs from the next tick on";
    EXPECT_EQ(left(2), "hidden");
    EXPECT_TRUE(potions.GetPotionState(105)) << "tracked though the battle never asks";
}

}  // namespace
}  // namespace crownlane
