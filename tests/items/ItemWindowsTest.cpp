/*
 * Works through the windows for runes, special weapons, selling, refining and the forge on a
 * signed-in veteran account. Tests call the windows' click methods directly, let the driver settle
 * so that replies arrive, and then read the hero, the tables or the nodes on screen. Block builds
 * a hero's battle values anew at each call, which is how the tests see whether an item really
 * changed the hero. Several tests write to the shared tables and currencies first, to reach an
 * exact count or a shortage.
 */
#include <gtest/gtest.h>

#include "base/Format.h"
#include "battle/rules/CharStateValue.h"
#include "engine/inspect/Inspect.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Gauge.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "frame/ErrorList.h"
#include "frame/Main.h"
#include "frame/Text.h"
#include "items/materials/RefiningWindow.h"
#include "items/materials/SellMaterialWindow.h"
#include "items/runes/EnchantRuneWindow.h"
#include "items/runes/RuneMakeWindow.h"
#include "items/runes/RuneResultWindow.h"
#include "items/runes/RuneSettingWindow.h"
#include "items/weapons/EnchantWeaponWindow.h"
#include "items/weapons/SpecialWeaponSettingWindow.h"
#include "net/UserData.h"
#include "tables/CharacterManager.h"
#include "tables/data/GameTableManager.h"
#include "tools/drive/Driver.h"

namespace crownlane {
namespace {

class ItemWindows : public testing::Test {
protected:
    ItemWindows() { m_Driver.Run("login"); }

    const GameTableManager& Tables() const { return *Main::m_GameTableManager; }

    /// The first hero of the roster at level 100 of that class.
    HeroPtr Hero(ArmyType army) const {
        // Takes the first match in roster order and gives null when there is none, so a test
        // should check the result before using it.
        for (const HeroPtr& hero : Main::m_CharacterManager->m_CharInven) {
            if (hero->pCHT->m_ArmyType == army && Main::m_CharacterManager->GetLevel(hero->m_CurExp) >= 100)
                return hero;
        }
        return nullptr;
    }

    bool Says(int text) {
        return std::ranges::any_of(m_Driver.GetScene().Root().AllBelow<Label>(), [text](const Label* label) {
            return label->IsShown() && label->Text() == ErrorList::GetErrorText(text);
        });
    }

    /// The battle point the roster keeps for the hero is the one its items give now.
    static bool RatedAnew(const CharInvenData& hero) {
        // Compares the stored value with a new calculation, so it fails when an item changed and
        // the stored value was not brought up to date.
        return hero.m_CurBP == Main::m_CharacterManager->GetBattlePoint(hero);
    }

    /// The reward pop-up hides the whole enchant pop-up under it, close button and all.
    bool RewardCovers(std::string_view enchantPanel) {
        Scene& scene = m_Driver.GetScene();
        const std::optional<Rect> reward = ScreenRect(*FindNode(scene, "3700/Frame"));
        const std::optional<Rect> under = ScreenRect(*FindNode(scene, Format("{0}/Frame", enchantPanel)));
        const std::optional<Rect> close = ScreenRect(*FindNode(scene, Format("{0}/Frame/Close", enchantPanel)));
        // One rectangle covers another when their union is no larger than itself: 0 to 100 joined
        // with 10 to 90 stays 0 to 100, while 10 to 110 would stretch it. A part without a
        // rectangle on screen makes the answer false.
        return reward && under && close && reward->Union(*under) == *reward && reward->Union(*close) == *reward;
    }

    static CharStateValue Block(const CharInvenData& hero) {
        CharStateValue block;
        block.SetDefaultState(hero, true, 0, false);
        return block;
    }

    Driver m_Driver{{.m_Veteran = true}};
};

TEST_F(ItemWindows, AHerosStatsFollowItsRuneAndItsWeaponThroughEnchantAndRemoval) {
    const HeroPtr hero = Hero(ArmyType::Knight);
    ASSERT_TRUE(hero);
    // The value without a rune. Every later check adds to this number, and the removal must bring
    // it back.
    const float attack = Block(*hero).m_CurNormalAttackStr;
    const RuneTable& rune = *Tables().m_RNT.FindIf([](const RuneTable& each) {
        return each.RuneEffects == RuneBuffArrayType::AddATK && each.iEnchant == 0 && each.m_CurCnt > 0;
    });
    // The same effect and grade one level up: the record the hero should carry after the enchant.
    const RuneTable& enchanted = *Tables().Find_NextEnchat_RNT_Table(rune.RuneEffects, rune.RuneGrade, 1);

    RuneSettingWindow& runes = *Main::m_RuneSettingWindow;
    runes.OpenWindow(hero);
    // The slot has to be unlocked, and the reply to have arrived, before a rune can be set in it.
    runes.ClickRuneSlotUnLockBtn(0);
    m_Driver.Settle();
    runes.ClickRuneSettingBtn(rune);
    m_Driver.Settle();
    EXPECT_FLOAT_EQ(Block(*hero).m_CurNormalAttackStr, attack + rune.RuneEffectsValue);
    EXPECT_TRUE(RatedAnew(*hero));

    // The first level never fails. The bar is no control: it fills in the half second before the request goes out.
    Main::m_EnchantRuneWindow->OpenWindow(hero, *runes.m_CurSettingRuneSlot[0]);
    const Node& bar = *FindNode(m_Driver.GetScene(), "13202");
    EXPECT_FALSE(bar.Get<Slider>());
    Main::m_EnchantRuneWindow->ClickEnchantBtn();
    // Half of the half second has passed, so the bar should stand near 0.5. The wide limits of 0.2
    // and 0.8 leave room for the length of a frame.
    m_Driver.Play(0.25);
    EXPECT_GT(bar.Get<Gauge>()->Value(), 0.2);
    EXPECT_LT(bar.Get<Gauge>()->Value(), 0.8);
    m_Driver.Play(1);
    EXPECT_EQ(bar.Get<Gauge>()->Value(), 1);
    EXPECT_TRUE(RewardCovers("13200"));
    m_Driver.Settle();
    EXPECT_EQ(hero->m_RuneIndexes[0], enchanted.m_iIndex);
    EXPECT_FLOAT_EQ(Block(*hero).m_CurNormalAttackStr, attack + enchanted.RuneEffectsValue);
    EXPECT_TRUE(RatedAnew(*hero));

    // The slot now holds the enchanted record, so that one is removed and not the rune set at
    // first.
    runes.ClickRuneRemoveBtn(enchanted, 0);
    m_Driver.Settle();
    EXPECT_FLOAT_EQ(Block(*hero).m_CurNormalAttackStr, attack);
    EXPECT_EQ(hero->m_RuneIndexes[0], CharInvenData::kNone);
    EXPECT_TRUE(RatedAnew(*hero));
    runes.CloseWindow();

    // Read after the rune is gone, so the weapon alone accounts for the difference.
    const float suck = Block(*hero).m_CurSuckPercent;
    const SpecialWeaponTable& weapon = *Tables().m_SWT.FindIf([](const SpecialWeaponTable& each) {
        return each.m_ArmyType == ArmyType::Knight && each.m_WeaponEffect == RuneBuffArrayType::SuckbloodPercent &&
               each.m_iEnchant == 0;
    });
    const SpecialWeaponTable& stronger = *Tables().Find_NextEnchat_SWT_Table(weapon.m_iCategory, 1);
    SpecialWeaponSettingWindow& weapons = *Main::m_SpecialWeaponSettingWindow;
    weapons.OpenWindow(hero);
    weapons.ClickSpecialWeaponSettingBtn(weapon);
    m_Driver.Settle();
    EXPECT_FLOAT_EQ(Block(*hero).m_CurSuckPercent, suck + weapon.m_WeaponEffectValue);
    EXPECT_TRUE(RatedAnew(*hero));
    Main::m_EnchantWeaponWindow->OpenWindow(hero);
    Main::m_EnchantWeaponWindow->ClickEnchantBtn();
    m_Driver.Play(1);
    EXPECT_TRUE(RewardCovers("12900"));
    m_Driver.Settle();
    EXPECT_FLOAT_EQ(Block(*hero).m_CurSuckPercent, suck + stronger.m_WeaponEffectValue);
    EXPECT_TRUE(RatedAnew(*hero));
    // As with the rune, the removal names the stronger record that the enchant left on the hero.
    weapons.ClickSpecialWeaponRemoveBtn(stronger);
    m_Driver.Settle();
    EXPECT_FLOAT_EQ(Block(*hero).m_CurSuckPercent, suck);
    EXPECT_TRUE(RatedAnew(*hero));
}

TEST_F(ItemWindows, AnEnchantChecksTheNextRecordThenStonesThenRubiesAndSendsNothingWhenShort) {
    const HeroPtr hero = Hero(ArmyType::Knight);
    RuneSettingWindow& runes = *Main::m_RuneSettingWindow;
    runes.OpenWindow(hero);
    runes.ClickRuneSlotUnLockBtn(0);
    m_Driver.Settle();
    RuneTable& rune = *Tables().m_RNT.FindIf([](const RuneTable& each) { return each.m_CurCnt > 0; });
    runes.ClickRuneSettingBtn(rune);
    m_Driver.Settle();
    EnchantRuneWindow& enchant = *Main::m_EnchantRuneWindow;
    enchant.OpenWindow(hero, *runes.m_CurSettingRuneSlot[0]);

    UserData& data = *Main::m_UserData;
    // Each shortage is set up alone: first no stones, then stones but no rubies. The text shown
    // tells which check stopped the click.
    data.m_EnchantStoneController.SetValue(0);
    enchant.ClickEnchantBtn();
    EXPECT_TRUE(Says(Text::NotEnoughEnchantStones));
    data.m_EnchantStoneController.SetValue(1'000);
    data.m_JewelController.SetValue(0);
    enchant.ClickEnchantBtn();
    EXPECT_TRUE(Says(Text::NotEnoughRubies));

    // A rune below +10 whose next record is missing is at its end, whatever its level says.
    data.m_JewelController.SetValue(1'000);
    const int grade = rune.RuneGrade;
    // Grade 9 has no record for the next level, so the lookup finds nothing. The window is updated
    // to take this in, and the grade is put back afterwards because the record belongs to the
    // shared table.
    rune.RuneGrade = 9;
    enchant.UpdateWindow();
    EXPECT_EQ(FindNode(m_Driver.GetScene(), "13216")->Get<Label>()->Text(), "-");
    enchant.ClickEnchantBtn();
    EXPECT_TRUE(Says(Text::FullyEnchanted));
    rune.RuneGrade = grade;
    // The start time is still negative, so none of the three clicks set an enchant going.
    EXPECT_LT(enchant.m_fEnchantStartTime, 0);
}

TEST_F(ItemWindows, ACountPopUpKeepsItsCountOnTheSameThingAndHidesItsSliderAtOne) {
    const auto& items = Tables().m_MIT;
    MaterialItemTable& seven = *items.FindIf([](const MaterialItemTable& item) { return item.m_ItemType == 0; });
    // Must be a different record of the same type, as the window decides by the item whether to
    // keep its count.
    MaterialItemTable& other =
        *items.FindIf([&](const MaterialItemTable& item) { return item.m_ItemType == 0 && &item != &seven; });
    seven.m_CurCnt = 7;
    other.m_CurCnt = 1;
    SellMaterialWindow& sale = *Main::m_SellMaterialWindow;
    Slider& slider = *FindNode(m_Driver.GetScene(), "3605")->Get<Slider>();
    sale.OpenWindow(seven);
    // A newly opened item starts with everything owned.
    EXPECT_EQ(sale.m_CurSellCnt, 7);
    slider.SetCount(3);
    // SetCount moves the slider, and this call passes its position on to the window, as a drag
    // would.
    sale.ChangeItemCntSlider();
    sale.OpenWindow(seven);
    // Opening the same item again counts as a refresh and keeps the 3.
    EXPECT_EQ(sale.m_CurSellCnt, 3);
    sale.OpenWindow(other);
    EXPECT_EQ(sale.m_CurSellCnt, 1);
    EXPECT_FALSE(slider.GetNode().IsActive());
    other.m_CurCnt = 0;
    sale.OpenWindow(other);
    // With none left the count is 0, and the button at 3608 is disabled so that no empty sale can
    // be sent.
    EXPECT_EQ(sale.m_CurSellCnt, 0);
    EXPECT_FALSE(FindNode(m_Driver.GetScene(), "3608")->Get<Button>()->IsEnabled());
    sale.CloseWindow();
    sale.OpenWindow(seven);
    // After a close the item starts afresh at 7; the 3 chosen earlier is forgotten.
    EXPECT_EQ(sale.m_CurSellCnt, 7);

    // Refining keeps the count on every refresh, cut to what the gold pays for.
    RefiningWindow& refining = *Main::m_RefiningWindow;
    MaterialItemTable& ore = *items.FindIf([](const MaterialItemTable& item) { return item.m_ItemType == 2; });
    ore.m_CurCnt = 9;
    // Widened before multiplying, so the product is worked out in 64 bits.
    const std::int64_t unit = std::int64_t{refining.m_ServerRefinePrice} * ore.m_Grade;
    // Gold for six and a half units against 9 pieces of ore: the gold is the tighter limit, and
    // the half unit buys nothing, so the count is 6.
    Main::m_UserData->m_GoldController.SetValue(unit * 6 + unit / 2);
    refining.OpenWindow(ore);
    EXPECT_EQ(refining.m_CurSellCnt, 6);
    FindNode(m_Driver.GetScene(), "3505")->Get<Slider>()->SetCount(2);
    refining.ChangeRefineItemCntSlider();
    refining.OpenWindow(ore);
    EXPECT_EQ(refining.m_CurSellCnt, 2);
    // Half a unit pays for none, so even the kept count of 2 is cut to 0.
    Main::m_UserData->m_GoldController.SetValue(unit / 2);
    refining.OpenWindow(ore);
    EXPECT_EQ(refining.m_CurSellCnt, 0);
}

TEST_F(ItemWindows, ThePlayersFirstDragOfACountSliderSetsTheCount) {
    MaterialItemTable& item =
        *Tables().m_MIT.FindIf([](const MaterialItemTable& record) { return record.m_ItemType == 0; });
    item.m_CurCnt = 40;
    SellMaterialWindow& sale = *Main::m_SellMaterialWindow;
    sale.OpenWindow(item);
    ASSERT_EQ(sale.m_CurSellCnt, 40);
    m_Driver.Run("drag 3605 -200 0");
    // How far 200 to the left reaches depends on the slider's width, so only the range is checked:
    // fewer than 40, but at least 1. The label must agree with the count whatever it is.
    EXPECT_LT(sale.m_CurSellCnt, 40);
    EXPECT_GE(sale.m_CurSellCnt, 1);
    EXPECT_EQ(FindNode(m_Driver.GetScene(), "3604")->Get<Label>()->Text(), std::to_string(sale.m_CurSellCnt));
    // The very first move after opening counts too.
    sale.CloseWindow();
    sale.OpenWindow(item);
    FindNode(m_Driver.GetScene(), "3605")->Get<Slider>()->SetCount(5);
    sale.ChangeItemCntSlider();
    EXPECT_EQ(sale.m_CurSellCnt, 5);
    sale.CloseWindow();

    m_Driver.Run("tap 31300\ntap 6191");
    FindNode(m_Driver.GetScene(), "10718")->Get<Slider>()->SetCount(7);
    // The forge follows the same rule: the first move after opening must already count.
    Main::m_RuneMakeWindow->ChangeMakeCntSlider();
    EXPECT_EQ(Main::m_RuneMakeWindow->m_CurSellCnt, 7);
}

TEST_F(ItemWindows, TheForgeOpensAtOneRuneAndABatchCountsWhatItAdded) {
    m_Driver.Run("tap 31300\ntap 6191");
    RuneMakeWindow& forge = *Main::m_RuneMakeWindow;
    EXPECT_EQ(forge.m_CurSellCnt, 1);
    EXPECT_EQ(FindNode(m_Driver.GetScene(), "10713")->Get<Label>()->Text(), "1,000,000");

    RuneTable& first = *Tables().m_RNT.At(0);
    RuneTable& second = *Tables().m_RNT.At(1);
    first.m_CurCnt = 2;
    second.m_CurCnt = 5;
    // The text lists the new totals by position, not the gains. The first rune goes from 2 to 5
    // and gained 3, the second stays at 5 and gained 0, so the result list has a single entry.
    Main::m_RuneResultWindow->CreateRefineResultItemList("5,5");
    EXPECT_EQ(first.m_NewCnt, 3);
    EXPECT_EQ(second.m_NewCnt, 0);
    // A rune that the text leaves out gained nothing.
    EXPECT_EQ(Tables().m_RNT.At(2)->m_NewCnt, 0);
    ASSERT_EQ(Main::m_RuneResultWindow->m_RefineResultList.size(), 1u);
}

TEST_F(ItemWindows, TheGainsOfARefiningRiseClearOfItsResultsAndTheTextsGoHomeAfter) {
    m_Driver.Run("tap 6108\ntap 3311\ntap 3305/1/Open\ntap 3508\nuntil 8705\nwait 1");
    Scene& scene = m_Driver.GetScene();
    const Rect results = *ScreenRect(*FindNode(scene, "8700/Frame"));
    int risen = 0;
    for (const auto& text : FindNode(scene, "7301")->Children()) {
        const std::optional<Rect> shown = ScreenRect(*text);
        // Texts without a rectangle on screen are passed over. The count of the others is checked
        // after the loop, because otherwise a loop that saw no text at all would pass.
        if (!shown) continue;
        ++risen;
        EXPECT_TRUE(shown->Intersection(results).IsEmpty()) << ShownText(*text);
    }
    EXPECT_GT(risen, 1);
    m_Driver.Run("tap 8703\ngone 8700");
    // Once the results are gone, 7301 must hang under 7300 again, so that it does not go away with
    // the window it was shown over.
    EXPECT_EQ(FindNode(scene, "7301")->Parent(), FindNode(scene, "7300"));
}

}  // namespace
}  // namespace crownlane
