#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "frame/Main.h"
#include "items/FarmWindow.h"
#include "net/UserData.h"
#include "tables/data/GameTableManager.h"
#include "tools/drive/Driver.h"

namespace crownlane {
namespace {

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
    for (const Case& each : {Case{0, 0}, {299, 0}, {300, 1}, {599, 1}, {600, 2}, {899, 2}}) {
        plot.SetData(plant.m_Index, each.grown, 10);
        plot.UpdateLeftTimeLabel();
        EXPECT_EQ(image(), plant.StepImages[each.step]) << each.grown;
        EXPECT_FALSE(plot.IsGrown()) << each.grown;
    }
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
    Main::m_UserData->m_UserInfo.m_iMaxClearNormalStageIndex = 59;
    farm.FarmLockProcess();
    for (int plot = 0; plot < kFarmPlotCount; ++plot) {
        EXPECT_EQ(farm.m_FarmSlots[plot]->m_isLock, plot >= 5) << plot;
    }
    EXPECT_EQ(farm.m_FarmSlots[5]->FarmUnLockStageIndex, 60);
}

}  // namespace
}  // namespace crownlane
