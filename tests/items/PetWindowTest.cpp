/*
 * Drives the pet windows of a logged-in veteran through browsing, loading owned levels and feeding
 * runes. The tests write the shared tables and user data directly, then use the windows' own click
 * handlers and read the result from members, from labels in the scene or from the shared data.
 */
#include <gtest/gtest.h>

#include "engine/inspect/Inspect.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "frame/Main.h"
#include "items/pets/PetExpRuneWindow.h"
#include "items/pets/PetWindow.h"
#include "net/UserData.h"
#include "tables/data/GameTableManager.h"
#include "tools/drive/Driver.h"

namespace crownlane {
namespace {

class PetWindows : public testing::Test {
protected:
    PetWindows() { m_Driver.Run("login"); }

    std::string LabelText(const char* id) { return FindNode(m_Driver.GetScene(), id)->Get<Label>()->Text(); }

    Driver m_Driver{{.m_Veteran = true}};
};

TEST_F(PetWindows, BrowsingStopsAtTheEndsAndAtACategoryWhoseLevelIsNotReached) {
    PetWindow& pets = *Main::m_PetWindow;
    pets.OpenWindow();
    pets.m_CurShowPetCategoryIndex = 0;
    pets.ClickLeftBtn();
    EXPECT_EQ(pets.m_CurShowPetCategoryIndex, 0);
    // The veteran's pet experience is below every category past the first few.
    Main::m_UserData->fPetExp = 0;
    int refusedAt = -1;
    for (int step = 0; step < 13; ++step) {
        const int before = pets.m_CurShowPetCategoryIndex;
        pets.ClickRightBtn();
        // An unchanged index is the sign of a refusal, so the loop stops there; its 13 steps keep
        // it finite if nothing refuses.
        if (pets.m_CurShowPetCategoryIndex == before) {
            refusedAt = before;
            break;
        }
    }
    ASSERT_GE(refusedAt, 0);
    // The refusal must come before category 12, so that it is the level and not the end of the
    // list that stops the browsing, and a next category exists to look up.
    ASSERT_LT(refusedAt, 12);
    const PetTable* next = Main::m_GameTableManager->Find_PET_Table_Category(refusedAt + 1, 1);
    ASSERT_TRUE(next);
    EXPECT_LT(PetWindow::GetLVT(0), next->m_NeedLevel);
}

TEST_F(PetWindows, AShortUnlockStringOwnsOnlyTheLevelsItNames) {
    PetWindow& pets = *Main::m_PetWindow;
    for (PetTable& pet : Main::m_GameTableManager->m_PET) pet.m_isUnlock = 0;
    // Category 0 is named with level 3, category 1 with 0 and category 2 not at all; the last two
    // both count as not owned.
    pets.LoadPetUnlockStateString("3,0");
    ASSERT_TRUE(pets.GetMaxLevelPet_Category(0));
    EXPECT_EQ(pets.GetMaxLevelPet_Category(0)->m_Level, 3);
    EXPECT_FALSE(pets.GetMaxLevelPet_Category(1));
    EXPECT_FALSE(pets.GetMaxLevelPet_Category(2));
    // An owned category shows its best level, one not owned its first with the buy button.
    pets.OpenWindow();
    pets.m_CurShowPetCategoryIndex = 1;
    pets.ClickLeftBtn();
    EXPECT_EQ(LabelText("11921").substr(0, 2), "+3");
    EXPECT_FALSE(FindNode(m_Driver.GetScene(), "11918")->IsActive());
}

TEST_F(PetWindows, FeedingTakesTheRunesAndTheGoldAndRaisesThePetExperience) {
    RuneTable* rune = nullptr;
    for (RuneTable& each : Main::m_GameTableManager->m_RNT) {
        if (each.RuneGrade == 1 && each.m_CurCnt == 2) rune = &each;
    }
    ASSERT_TRUE(rune);
    UserData& data = *Main::m_UserData;
    const std::int64_t gold = data.m_GoldController.GetValue();
    const float exp = data.fPetExp;
    Main::m_PetWindow->OpenWindow();
    PetExpRuneWindow& feeding = *Main::m_PetExpRuneWindow;
    feeding.OpenWindow(*rune);
    // The window starts with the whole stock chosen: 2 runes, which together cost 2,000,000 gold
    // and add 0.2 experience.
    EXPECT_EQ(feeding.m_CurSellCnt, 2);
    EXPECT_EQ(feeding.m_iNeedGold, 2'000'000);
    feeding.ClickBtn();
    m_Driver.Run("wait 1");
    EXPECT_EQ(rune->m_CurCnt, 0);
    EXPECT_EQ(data.m_GoldController.GetValue(), gold - 2'000'000);
    EXPECT_NEAR(data.fPetExp, exp + 0.2f, 1e-4);
    EXPECT_FALSE(feeding.m_isVisible);
}

}  // namespace
}  // namespace crownlane
