/*
 * Checks how a making recipe is rated, sorted into tabs and carried out. Two tests call the static
 * rules directly, on a copied recipe and on rows built on the spot; the last one drives the real
 * window from the taps that open it to the server's reply. Material counts live in the shared game
 * tables, so the tests set them there and then have the pop-up updated.
 */
#include <gtest/gtest.h>

#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "frame/Main.h"
#include "items/MakingWindow.h"
#include "items/making/MakingItemSlot.h"
#include "items/making/MakingPopUpWindow.h"
#include "net/UserData.h"
#include "tables/data/GameTableManager.h"
#include "tools/drive/Driver.h"

namespace crownlane {
namespace {

class MakingRoom : public testing::Test {
protected:
    MakingRoom() { m_Driver.Run("login"); }

    GameTableManager& Tables() const { return *Main::m_GameTableManager; }
    // The search result is dereferenced unchecked, so the tables must hold a recipe of that kind.
    // The reference leads into the shared table; a test that alters a recipe takes a copy.
    MaterialMixTable& First(int kind) const {
        return *Tables().m_MIX.FindIf([kind](const MaterialMixTable& recipe) { return recipe.m_iResultType == kind; });
    }
    MaterialItemTable& Need(const MaterialMixTable& recipe, int k) const {
        return *Tables().Find_MIT_Table(recipe.m_NeedItemsIndex[k]);
    }

    Driver m_Driver{{.m_Veteran = true}};
};

TEST_F(MakingRoom, TheGaugeCountsMaterialsHeldInFullAndANeedOfZeroAsNone) {
    MaterialMixTable recipe = First(MaterialMixTable::kSummonStones);
    Need(recipe, 0).m_CurCnt = recipe.m_NeedItemsCnt[0];
    // One short of the need counts as nothing held: one of two materials in full gives 0.5, with
    // no share for the part that is there.
    Need(recipe, 1).m_CurCnt = recipe.m_NeedItemsCnt[1] - 1;
    EXPECT_FLOAT_EQ(MakingItemSlot::GetMakingGauge(recipe), 0.5f);
    Need(recipe, 1).m_CurCnt = 10'000;
    EXPECT_FLOAT_EQ(MakingItemSlot::GetMakingGauge(recipe), 1) << "full even when one making is all it allows";
    // A need of zero does not count as met, nor does it drop out of the division: the first
    // material alone still gives 1 of 2.
    recipe.m_NeedItemsCnt[1] = 0;
    EXPECT_FLOAT_EQ(MakingItemSlot::GetMakingGauge(recipe), 0.5f);
    recipe.m_NeedItemsIndex = {99'999};
    EXPECT_FLOAT_EQ(MakingItemSlot::GetMakingGauge(recipe), 0) << "no known material";
}

TEST_F(MakingRoom, TheTabsSortTheKinds) {
    using enum MakingRoomSortingType;
    const struct {
        int m_Kind;
        MakingRoomSortingType m_Tab;
    } kCases[] = {{1, ETC}, {2, SummonStone}, {3, ETC}, {4, Artifact}, {5, PrincessCustom}, {6, ETC}};
    for (const auto& each : kCases) {
        const MaterialMixTable recipe{.m_iResultType = each.m_Kind};
        for (MakingRoomSortingType tab : {SummonStone, PrincessCustom, Artifact, ETC}) {
            EXPECT_EQ(MakingWindow::Admits(tab, recipe), tab == each.m_Tab) << each.m_Kind;
        }
    }
}

TEST_F(MakingRoom, AStoneIsMadeByTheChosenCountAndTheCountsSettle) {
    m_Driver.Run("tap 31300\ntap 6104\ntap 2707/1");
    MakingWindow& room = *Main::m_MakingWindow;
    MakingPopUpWindow& popUp = *room.m_MakingPopUpWindow;
    ASSERT_TRUE(popUp.m_isVisible);
    const MaterialMixTable& stone = *popUp.m_pMIX;
    ASSERT_EQ(stone.m_iResultType, MaterialMixTable::kSummonStones);
    EXPECT_EQ(popUp.m_MakingCnt, 1);

    // Three makings' worth of the first material against plenty of the second leaves the scarcer
    // one to set the slider's 3 steps.
    Need(stone, 0).m_CurCnt = 3 * stone.m_NeedItemsCnt[0];
    Need(stone, 1).m_CurCnt = 10'000;
    popUp.UpdateWindow();
    EXPECT_EQ(popUp.m_MakingCntSlider->Steps(), 3);
    popUp.m_MakingCntSlider->SetCount(2);
    popUp.ChangeMakingItemCntSlider();
    ASSERT_EQ(popUp.m_MakingCnt, 2);

    SummonStoneTable& stones = *Tables().Find_SUT_Table(stone.m_iResultTypeArryIndex);
    const int had = stones.m_CurCnt;
    // The server keeps its own counts, so the reply settles the client's by the recipe.
    m_Driver.Run("reply makingitem makingitem?1&`5`0`188&");
    // The reply has to be in place before the click. Of 3 makings' worth 2 are used, so one need
    // of the first material remains.
    room.ClickMakingBtn();
    m_Driver.Settle();
    EXPECT_EQ(stones.m_CurCnt, had + 2);
    EXPECT_EQ(Need(stone, 0).m_CurCnt, stone.m_NeedItemsCnt[0]);
    EXPECT_EQ(Main::m_UserData->m_GoldController.GetValue(), 5);
    EXPECT_EQ(popUp.m_MakingCnt, 1) << "the pop-up is drawn again";
    EXPECT_FALSE(popUp.m_MakingCntSlider->GetNode().IsActive()) << "one making is left";

    Need(stone, 0).m_CurCnt = 0;
    popUp.UpdateWindow();
    EXPECT_EQ(popUp.m_MakingCnt, 0);
    EXPECT_FALSE(popUp.m_MakingBtn->IsEnabled());
}

}  // namespace
}  // namespace crownlane
