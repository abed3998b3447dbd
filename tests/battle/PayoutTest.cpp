/*
 * Fights one stage to its payout, then restarts and logs in again to see whether the server
 * arrived at the same amounts as the client. Holdings is taken three times, and the lists are
 * compared as a whole.
 */
#include <gtest/gtest.h>

#include "battle/hud/StageResultWindow.h"
#include "battle/stage/Stage.h"
#include "frame/Main.h"
#include "net/UserData.h"
#include "tables/CharacterManager.h"
#include "tables/data/GameTableManager.h"
#include "tools/drive/Driver.h"

namespace crownlane {
namespace {

/// All that a stage changes, as the client believes it.
std::vector<std::int64_t> Holdings() {
    // Values are compared by position, so both sessions must list them in the same order; an added
    // hero lengthens the list.
    std::vector<std::int64_t> holdings{Main::m_UserData->m_GoldController.GetValue()};
    for (const HeroPtr& hero : Main::m_CharacterManager->m_CharInven) holdings.push_back(hero->m_CurExp);
    for (const MaterialItemTable& item : Main::m_GameTableManager->m_MIT) holdings.push_back(item.m_CurCnt);
    for (const SummonStoneTable& stone : Main::m_GameTableManager->m_SUT) holdings.push_back(stone.m_CurCnt);
    return holdings;
}

// The reply carries neither experience nor drops: each side works them out for itself.
TEST(Payout, ClientAndServerAgreeAfterARestart) {
    Driver driver({.m_Veteran = true});
    driver.Run("login");
    const std::vector<std::int64_t> before = Holdings();

    StageStateTable stage = *Main::m_GameTableManager->Find_SST_Table(42);
    // Without talks, nothing waits for a tap while the battle plays on.
    stage.StageIntroTalk = stage.StageEndTalk = {};
    Main::m_Stage->OpenStage(stage);
    ASSERT_TRUE(driver.PlayUntil([] { return Main::m_StageResultWindow->m_isVisible; }, 200));
    const std::vector<std::int64_t> paid = Holdings();
    // A stage that paid nothing would make the last comparison pass without proving anything.
    EXPECT_NE(paid, before);

    driver.Restart();
    driver.Run("login");
    EXPECT_EQ(Holdings(), paid);
}

}  // namespace
}  // namespace crownlane
