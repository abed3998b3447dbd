/*
 * Makes, upgrades and wears equipment and costumes through the equipment window, and checks the
 * count of what can be made. The making windows step through tiers: m_DefaultArrayIndex is the
 * tier owned, with -1 for none, and m_CurDisplayArrayIndex the one on show. Their buttons and
 * panels live on m_EquipWindow, where the fixture looks them up by number. A making goes out as a
 * request, so the tests call Settle before they read the tables.
 */
#include <gtest/gtest.h>

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "frame/Main.h"
#include "items/common/InLanguage.h"
#include "items/equip/DressMakingWindow.h"
#include "items/equip/EquipMakingWindow.h"
#include "items/equip/EquipWindow.h"
#include "items/equip/MakingCount.h"
#include "shop/AchievementCntType.h"
#include "tables/CharacterManager.h"
#include "tables/data/GameTableManager.h"
#include "tools/drive/Driver.h"

namespace crownlane {
namespace {

class EquipWindows : public testing::Test {
protected:
    EquipWindows() { m_Driver.Run("login"); }

    GameTableManager& Tables() const { return *Main::m_GameTableManager; }
    // Takes a position in the table. The tests pass a recipe's item index, so they rely on index
    // and position being the same for these materials.
    MaterialItemTable& Item(int place) const { return *Tables().m_MIT.At(place); }
    const MaterialMixTable& Sword(int tier) const {
        return *Tables().Find_NextOrPreMIX_Table(ArmyType::Knight, 0, tier);
    }
    Button& Make() const { return Main::m_EquipWindow->Find<Button>(6734); }
    // Shown and enabled are separate states: a tier may show the button and still refuse the
    // click.
    bool MakeShown() const { return Make().GetNode().IsActive(); }
    bool MaterialsShown() const { return Main::m_EquipWindow->FindNode(6730).IsActive(); }
    int Counter(int type) const { return Tables().Find_ACV_Table(type)->m_CurCnt; }

    Driver m_Driver{{.m_Veteran = true}};
};

TEST_F(EquipWindows, TheMakingCountIsTheScarcestMaterialAndOneForAPiece) {
    const int firstIndex = Sword(0).m_NeedItemsIndex[0], secondIndex = Sword(0).m_NeedItemsIndex[1];
    MaterialItemTable &first = Item(firstIndex), &second = Item(secondIndex);
    first.m_CurCnt = 10;
    second.m_CurCnt = 7;
    MaterialMixTable recipe{
        .m_iResultType = 2, .m_NeedItemsIndex = {firstIndex, secondIndex, 99'999}, .m_NeedItemsCnt = {2, 3, 1}};
    // 10 / 2 gives 5 and 7 / 3 gives 2, so the second material decides. Index 99'999 has no record
    // and does not pull the count down to 0.
    EXPECT_EQ(CalculateMakingCnt(recipe), 2) << "a material without a record is skipped";
    recipe.m_NeedItemsCnt[1] = 0;
    EXPECT_EQ(CalculateMakingCnt(recipe), 0) << "a need of 0 makes nothing";
    recipe.m_NeedItemsCnt = {1, 1, 1};
    recipe.m_iResultType = MaterialMixTable::kEquipment;
    // The materials would last for min(10, 7) = 7, but equipment is made one piece at a time.
    EXPECT_EQ(CalculateMakingCnt(recipe), 1);
    second.m_CurCnt = 0;
    EXPECT_EQ(CalculateMakingCnt(recipe), 0);
}

TEST_F(EquipWindows, ASlotIsMadeAtTierZeroThenUpgradedThroughTheConfirmation) {
    m_Driver.Run("tap 6112\ntap 6711");
    EquipMakingWindow& making = *Main::m_EquipMakingWindow;
    ASSERT_EQ(making.m_DefaultArrayIndex, -1);
    EXPECT_TRUE(making.m_isFirstEquip);
    EXPECT_TRUE(MakeShown() && Make().IsEnabled());

    // Any tier above 0 hides the button while nothing is owned.
    making.ClickNextEquip();
    EXPECT_FALSE(MakeShown());
    making.ClickPreEquip();
    // One step more than needed: from tier 1 the first click reaches 0 and the second must stay
    // there.
    making.ClickPreEquip();
    EXPECT_EQ(making.m_CurDisplayArrayIndex, 0);

    const int made = Counter(kEquipmentMade);
    making.ClickMakeBtn();
    m_Driver.Settle();
    EXPECT_EQ(Counter(kEquipmentMade), made + 1);
    EXPECT_TRUE(Sword(0).m_isHave[0]);
    // Nothing was owned before, so the index moves from -1 to 0, and the next tier becomes the
    // bottom item.
    EXPECT_EQ(making.m_DefaultArrayIndex, 0) << "the reply reopens the slot on its new tier";
    EXPECT_FALSE(making.m_isFirstEquip);
    EXPECT_EQ(making.m_pBottomItemMIX, &Sword(1));

    making.ClickMakeBtn();
    ASSERT_TRUE(Main::m_EquipMakingPopUpWindow->m_isVisible) << "an upgrade asks first";
    m_Driver.Run("tap 3720");  // the reward of the first making
    Main::m_EquipMakingPopUpWindow->ClickOK();
    m_Driver.Settle();
    EXPECT_TRUE(Sword(1).m_isHave[0]);
    EXPECT_EQ(making.m_DefaultArrayIndex, 1);

    // A lower tier shows without materials and with the button disabled.
    making.ClickPreEquip();
    EXPECT_FALSE(MaterialsShown());
    EXPECT_TRUE(MakeShown());
    EXPECT_FALSE(Make().IsEnabled());
}

TEST_F(EquipWindows, ARefusedMakingStillCountsAndChangesNothing) {
    // Replaces the server's answer with one that starts with 0, a refusal, so the client's
    // handling of it can be seen without using up materials.
    m_Driver.Run("tap 6112\ntap 6711\nreply makingitem makingitem?0&");
    const int made = Counter(kEquipmentMade), ore = Item(Sword(0).m_NeedItemsIndex[0]).m_CurCnt;
    Main::m_EquipMakingWindow->ClickMakeBtn();
    m_Driver.Settle();
    // The counter rises with the attempt, while the piece and the ore wait for a reply that
    // agrees.
    EXPECT_EQ(Counter(kEquipmentMade), made + 1);
    EXPECT_FALSE(Sword(0).m_isHave[0]);
    EXPECT_EQ(Item(Sword(0).m_NeedItemsIndex[0]).m_CurCnt, ore);
}

TEST_F(EquipWindows, TheCostumeTabsOfferTheNextTierAndWearOnlyOwnedDresses) {
    m_Driver.Run("tap 6112");
    DressMakingWindow& costumes = *Main::m_DressMakingWindow;
    const int owned = costumes.m_DefaultArrayIndex;
    const auto wear = [] { return &Main::m_EquipWindow->Find<Button>(6763); };
    const auto make = [] { return &Main::m_EquipWindow->Find<Button>(6759); };
    EXPECT_EQ(costumes.m_CurDisplayArrayIndex, owned);
    EXPECT_TRUE(Main::m_EquipWindow->FindNode(6765).IsActive());
    // The button is enabled only for a dress other than the one being worn.
    EXPECT_EQ(wear()->IsEnabled(),
              costumes.m_pTopItemMIX->m_iIndex != Main::m_CharacterManager->m_CurPrincessCostumIndex);

    costumes.ClickNextDress();
    EXPECT_FALSE(Main::m_EquipWindow->FindNode(6765).IsActive()) << "no wear panel for a dress not owned";
    EXPECT_TRUE(make()->GetNode().IsActive());
    costumes.ClickNextDress();
    EXPECT_FALSE(make()->GetNode().IsActive()) << "two tiers up";
    // With the two clicks above this makes 32, more than there are tiers, so the index has to stop
    // at the last one.
    for (int i = 0; i < 30; ++i) costumes.ClickNextDress();
    EXPECT_EQ(costumes.m_CurDisplayArrayIndex, Tables().Find_MIX_MaxDressArrayIndex());

    m_Driver.Run("tap 6715");
    EXPECT_FALSE(wear()->GetNode().IsActive()) << "Rovoduvad wears what was made last";
    EXPECT_EQ(costumes.m_OpenArmyType, ArmyType::Rovoduvad);

    // A suit without buffs names no hero level and shows no health.
    MaterialMixTable& suit = *Tables().Find_MIX_Table(costumes.m_pTopItemMIX->m_iIndex);
    suit.m_BuffInfo.clear();
    // The record was changed behind the window's back, so the labels have to be drawn again before
    // they are read.
    costumes.UpdateWindow();
    EXPECT_EQ(Main::m_EquipWindow->Find<Label>(6741).Text(), InLanguage(suit.m_ItemName));
    EXPECT_EQ(Main::m_EquipWindow->Find<Label>(6778).Text(), "");
}

}  // namespace
}  // namespace crownlane
