/*
 * Checks the world boss countdown text, then feeds server reports straight into the window during
 * a live battle. The reports act on the boss that the battle owns, so its health is read there and
 * the notice count in the window.
 */
#include <gtest/gtest.h>

#include "battle/field/BattleManager.h"
#include "battle/stage/Stage.h"
#include "battle/unit/Heron.h"
#include "frame/Main.h"
#include "modes/ranked/WorldBossWindow.h"
#include "tools/drive/Driver.h"

namespace crownlane {
namespace {

TEST(WorldBossWindow, TheCountdownNeverGoesBelowZero) {
    // 3725 seconds are 3600 + 2 * 60 + 5. Fractions are cut off, not rounded, and a time already
    // past reads as zero.
    const std::pair<double, const char*> cases[] = {
        {3725, "01:02:05"}, {3725.9, "01:02:05"}, {0, "00:00:00"}, {-1, "00:00:00"}, {-3725, "00:00:00"}};
    for (const auto& [left, text] : cases) EXPECT_EQ(CountdownText(left), text) << left;
}

TEST(WorldBossWindow, ReportsOnlyLowerTheBossAndEveryFourthFallenReplySaysSo) {
    Driver driver({.m_Veteran = true});
    driver.Run("login\nwait 2\ntap 6113\ntap 15324\nuntil 16298\nskip 3600\ntap 16257\nuntil 14500\ntap 14580");
    driver.Run("tap 14525\ntap 1301\nuntil 8500\ntap 8548\nwait 8");
    ASSERT_EQ(Main::m_Stage->m_StageType, StageType::WorldBoss);
    Heron* boss = Main::m_BattleManager->m_WorldBoss;
    ASSERT_NE(boss, nullptr);
    WorldBossWindow& window = *Main::m_WorldBossWindow;
    // Hands the window one report, made of the server's health and a flag, and returns the count
    // that is left until the notice.
    const auto take = [&window](std::int64_t server, int flag) {
        window.RES_reportreducehp(*ReplyPacket::Parse("reportreduceworldbosshp?1&`" + std::to_string(server) + "`" +
                                                      std::to_string(flag) + "&"));
        return window.m_Reports.m_ShowDelayTime;
    };

    // A reference into the living boss, so each report's effect can be read without asking again.
    double& hp = boss->m_CharStateValue.m_CurHP;
    hp = 5000;
    take(4000, 0);
    EXPECT_EQ(hp, 4000);
    take(6000, 0);
    EXPECT_EQ(hp, 4000) << "never raised";
    take(4000, 0);
    EXPECT_EQ(hp, 4000);

    // The three reports with flag 0 have left the count at its full 3.
    const float start = window.m_Reports.m_ShowDelayTime;
    EXPECT_EQ(start, 3);
    EXPECT_EQ(take(0, 1), 2);
    EXPECT_EQ(take(0, 1), 1);
    EXPECT_EQ(take(0, 1), 0);
    EXPECT_EQ(take(0, 1), 3) << "the fourth shows the notice and starts the count again";
}

}  // namespace
}  // namespace crownlane
