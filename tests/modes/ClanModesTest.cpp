/*
 * Checks the figures shown for a clan boss, and that an icon which has no record yet does nothing
 * when pressed.
 */
#include <gtest/gtest.h>

#include "frame/Main.h"
#include "lobby/deck/DeckWindowManager.h"
#include "modes/clan/GuildBossResultWindow.h"
#include "modes/clan/GuildBossWindow.h"
#include "tools/drive/Driver.h"

namespace crownlane {
namespace {

TEST(GuildBossWindow, TheCurrentBossShowsItsShareLeftAndNeverDividesByZero) {
    struct Case {
        std::int64_t m_Left, m_Max;
        const char* m_Text;
        float m_Fill;
    };
    // The text is the whole percent plus one, at most 100: 500 of 1000 gives 50 + 1, and 1 of 1000
    // gives 0 + 1. Nothing left reads "Clear!" even when the maximum is 0, while the gauge takes
    // the exact fraction.
    const Case cases[] = {{0, 100, "Clear!", 0},    {1, 1000, "1%", 0.001f}, {1000, 1000, "100%", 1},
                          {500, 1000, "51%", 0.5f}, {7, 0, "0%", 0},         {0, 0, "Clear!", 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(GuildBossPercentText(c.m_Left, c.m_Max), c.m_Text) << c.m_Left << "/" << c.m_Max;
        EXPECT_FLOAT_EQ(GuildBossFill(c.m_Left, c.m_Max), c.m_Fill) << c.m_Left << "/" << c.m_Max;
    }
    EXPECT_EQ(ConquerShare(250, 1000), 0.75f);
    EXPECT_EQ(ConquerShare(5, 0), 0) << "a result of no hit points";
}

TEST(GuildBossWindow, AnIconWithoutARecordIgnoresPresses) {
    Driver driver({.m_Veteran = true});
    driver.Run("login\nwait 2");
    GuildBossIcon& icon = Main::m_GuildBossWindow->m_AzitMapIcons[0];
    ASSERT_EQ(icon.m_pGBT, nullptr) << "no info reply yet";
    icon.ClickBtn();
    // Gives a window that opens with a delay the time to appear before its absence is checked.
    driver.Run("wait 0.5");
    EXPECT_FALSE(Main::m_DeckWindowManager->m_isVisible);
}

}  // namespace
}  // namespace crownlane
