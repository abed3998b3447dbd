/*
 * Sets plots of the farm by hand to a plant and the seconds it has grown, then checks pictures,
 * times, locks, the badge and the two requests for harvesting and uprooting. Replies are scripted
 * through the driver before the click that asks for them, so each outcome is known. A plot given
 * the plant index -1 is empty.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "frame/Main.h"
#include "frame/MessageBoxManager.h"
#include "items/FarmWindow.h"
#include "items/common/InLanguage.h"
#include "items/farm/FarmDropItemManager.h"
#include "net/UserData.h"
#include "tables/data/GameTableManager.h"
#include "tools/drive/Driver.h"

namespace crownlane {
namespace {

// Returns a reference and so has no way to say "none": without such a plant it throws, which ends
// the test with a message.
const FarmTable& PlantOfMinutes(int minutes) {
    for (const FarmTable& plant : Main::m_GameTableManager->m_FAT) {
        if (plant.PlantNeedMin == minutes) return plant;
    }
    throw std::runtime_error("no such plant");
}

std::string PartText(FarmSlot& plot, std::string_view part) { return plot.GetNode().Find(part)->Get<Label>()->Text(); }

TEST(Farm, APlantShowsItsStepAndTimeLeftAndIsGrownAtItsMinutes) {
    Driver driver{{.m_Veteran = true}};
    driver.Run("login");
    FarmSlot& plot = *Main::m_FarmWindow->m_FarmSlots[0];
    const FarmTable& plant = PlantOfMinutes(15);
    const auto image = [&] { return plot.GetNode().Find("Plant")->Get<Sprite>()->SpriteName(); };
    struct Case {
        double grown;
        int step;
    };
    // 15 minutes are 900 seconds in three steps of 300. The cases sit on both sides of each
    // border: 299 is still step 0, 300 is step 1, 600 is step 2, and at 899 the plant is not yet
    // grown.
    for (const Case& each : {Case{0, 0}, {299, 0}, {300, 1}, {599, 1}, {600, 2}, {899, 2}}) {
        plot.SetData(plant.m_Index, each.grown, 10);
        plot.UpdateLeftTimeLabel();
        EXPECT_EQ(image(), plant.StepImages[each.step]) << each.grown;
        EXPECT_FALSE(plot.IsGrown()) << each.grown;
    }
    // A negative growth stretches the time left beyond the plant's own 15 minutes: 900 - (900 -
    // 3725) = 3725 seconds, which is 1 hour, 2 minutes and 5 seconds.
    plot.SetData(plant.m_Index, 900 - 3725, 10);
    plot.UpdateLeftTimeLabel();
    EXPECT_EQ(PartText(plot, "LeftTime"), "01 : 02 : 05");
    plot.SetData(plant.m_Index, 900, 10);
    EXPECT_TRUE(plot.IsGrown());
    plot.SetData(-1, 0, 0);
    EXPECT_FALSE(plot.IsGrown());
}

TEST(Farm, PlotsOpenByTheHighestClearedNormalStage) {
    Driver driver{{.m_Veteran = true}};
    driver.Run("login");
    FarmWindow& farm = *Main::m_FarmWindow;
    // One stage short of the 60 that the sixth plot needs, so plots 0 to 4 are open and the rest
    // locked.
    Main::m_UserData->m_UserInfo.m_iMaxClearNormalStageIndex = 59;
    farm.FarmLockProcess();
    for (int plot = 0; plot < kFarmPlotCount; ++plot) {
        EXPECT_EQ(farm.m_FarmSlots[plot]->m_isLock, plot >= 5) << plot;
    }
    EXPECT_EQ(farm.m_FarmSlots[5]->FarmUnLockStageIndex, 60);
}

TEST(Farm, TheBadgeCountsGrownPlotsAndAHarvestOfAnEmptiedPlotThrowsNothing) {
    Driver driver{{.m_Veteran = true}};
    driver.Run("login");
    FarmWindow& farm = *Main::m_FarmWindow;
    const FarmTable& plant = PlantOfMinutes(5);
    // 500 seconds are past the 300 that a plant of 5 minutes needs, so these three plots are
    // grown.
    for (int plot = 0; plot < 3; ++plot) farm.m_FarmSlots[plot]->SetData(plant.m_Index, 500, 10);
    driver.Run("wait 2.1");
    EXPECT_EQ(farm.m_LobbyNoticeCnt, 3);
    EXPECT_TRUE(farm.FindNode(2505).IsActive());
    EXPECT_EQ(farm.Find<Label>(2506).Text(), "3");

    // The plot was uprooted before the harvest's reply came.
    farm.m_FarmSlots[0]->SetData(-1, 0, 0);
    // The reply names plot 0 and the gold 1234. The balance must become that very number, so the
    // reply carries the new total and not a gain. The gold counts even though the plot is empty by
    // now.
    driver.Run("reply getcompleteplantreward getcompleteplantreward?1&`0`1234&");
    farm.ClickCompleteBtn(*farm.m_FarmSlots[0]);
    driver.Settle();
    EXPECT_EQ(Main::m_UserData->m_GoldController.GetValue(), 1234);
    EXPECT_TRUE(Main::m_FarmDropItemManager->m_EnemyDieDropItemList.empty());
    driver.Run("reply getcompleteplantreward getcompleteplantreward?1&`1`1300&");
    farm.ClickCompleteBtn(*farm.m_FarmSlots[1]);
    driver.Settle();
    EXPECT_EQ(Main::m_FarmDropItemManager->m_EnemyDieDropItemList.size(), 5u);

    // Starts at 2 because plot 0 was emptied by hand and plot 1 by its harvest.
    for (int plot = 2; plot < kFarmPlotCount; ++plot) farm.m_FarmSlots[plot]->SetData(-1, 0, 0);
    driver.Run("wait 2.1");
    EXPECT_FALSE(farm.FindNode(2505).IsActive());
}

TEST(Farm, UprootingAsksFirstAndTheDetailsBelongToOnePlotAtATime) {
    Driver driver{{.m_Veteran = true}};
    driver.Run("login");
    FarmWindow& farm = *Main::m_FarmWindow;
    FarmSlot &first = *farm.m_FarmSlots[0], &second = *farm.m_FarmSlots[1];
    // Unlocked by hand, so the test does not depend on the stages the account has cleared.
    first.m_isLock = second.m_isLock = false;
    first.SetData(PlantOfMinutes(5).m_Index, 10, 10);
    second.SetData(PlantOfMinutes(5).m_Index, 10, 10);
    first.ClickInfoBtn();
    second.ClickInfoBtn();
    EXPECT_FALSE(first.m_isShowInfoPanel);
    EXPECT_TRUE(second.m_isShowInfoPanel);
    // Only marks the plot and asks. The plant stays until the box is confirmed and the reply has
    // come, as the steps below show.
    second.CancelBtn();
    EXPECT_EQ(farm.m_DeleteFarmSlot, &second);
    EXPECT_NE(second.m_pCurFarmTable, nullptr) << "nothing goes before the box is answered";
    driver.Run("until 1301");
    EXPECT_NE(Main::m_MessageBoxManager->Find<Label>(1304).Text().find(InLanguage(PlantOfMinutes(5).PlantName)),
              std::string::npos);
    driver.Run("reply cancelplant cancelplant?1&`1&\ntap 1301\nwait 0.5");
    EXPECT_EQ(second.m_pCurFarmTable, nullptr);
    EXPECT_FALSE(second.m_isShowInfoPanel);
}

}  // namespace
}  // namespace crownlane
