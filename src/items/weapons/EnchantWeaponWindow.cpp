/*
 * Drives the popup that raises the level of the weapon a hero carries. OpenWindow stores the hero,
 * and Weapon looks its record up anew on each call, so Step, DrawCurrent and NextValue follow a
 * changed weapon index without a cached record. REQ_EnchantWeapon sends the hero's unique index,
 * and RES_EnchantWeapon applies the outcome and the new balances, then refreshes the setting
 * window and this one, in that order.
 */
#include "items/weapons/EnchantWeaponWindow.h"

#include "base/Format.h"
#include "engine/widgets/Label.h"
#include "frame/Main.h"
#include "frame/ShowText.h"
#include "items/common/Replies.h"
#include "items/rewards/CommonRewardWindow.h"
#include "items/weapons/SpecialWeaponSettingWindow.h"
#include "items/weapons/SpecialWeaponSlot.h"
#include "net/PHPServerLayer.h"
#include "net/UserData.h"
#include "tables/CharacterManager.h"
#include "tables/data/GameTableManager.h"
#include "tables/data/ItemRules.h"

namespace crownlane {

namespace {

constexpr int kCellId = 12901;
constexpr int kCaptionId = 12910;
constexpr int kCurrentId = 12911;

}  // namespace

EnchantWeaponWindow::EnchantWeaponWindow()
    : EnchantPopupWindow("EnchantWeaponWindow", {.m_Gauge = 12902,
                                                 .m_Caption = kCaptionId,
                                                 .m_Current = kCurrentId,
                                                 .m_Next = 12912,
                                                 .m_Rubies = 12913,
                                                 .m_Stones = 12914,
                                                 .m_Button = 12915,
                                                 .m_Percent = 12916,
                                                 .m_ChanceText = Text::WeaponEnchantChance,
                                                 .m_AtMaxText = Text::WeaponAtMax}) {}

void EnchantWeaponWindow::InitGUI() {
    EnchantPopupWindow::InitGUI();
    m_WeaponSlot = &FindNode(kCellId).Add<SpecialWeaponSlot>();
}

// The hero is stored before the check because Weapon reads it from the member. A hero without a
// weapon ends the call there, with the stat card untouched and nothing redrawn. On a window
// already visible the call just redraws.
void EnchantWeaponWindow::OpenWindow(HeroPtr hero) {
    m_pCharInvenData = std::move(hero);
    if (!Weapon()) return;
    Main::m_SpecialWeaponSettingWindow->ShowChar(false);
    UpdateWindow();
    if (!m_isVisible) Window::OpenWindow();
}

void EnchantWeaponWindow::CloseWindow() {
    Main::m_SpecialWeaponSettingWindow->ShowChar(true);
    Window::CloseWindow();
}

const SpecialWeaponTable* EnchantWeaponWindow::Weapon() const {
    return m_pCharInvenData ? Main::m_GameTableManager->Find_SWT_Table(m_pCharInvenData->m_SpecialWeaponIndex)
                            : nullptr;
}

const EnchantPercentTable* EnchantWeaponWindow::Step() const {
    const SpecialWeaponTable* weapon = Weapon();
    return weapon ? WeaponEnchantStep(*Main::m_GameTableManager, *weapon) : nullptr;
}

// Dereferences Weapon unchecked, so a hero with a known weapon must be set; OpenWindow checks this
// before it redraws.
void EnchantWeaponWindow::DrawCurrent() {
    const SpecialWeaponTable& weapon = *Weapon();
    // The caption has Korean and English only; Japanese reads the English.
    LabelOf(kCaptionId).SetText(Format("{0}", weapon.m_Effect_Exp[Main::m_UserData->m_SelectedLanguageIndex]));
    m_WeaponSlot->SetData(&weapon);
    LabelOf(kCurrentId).SetText(Format("{0:F2}", weapon.m_WeaponEffectValue));
}

// Needs a weapon that has a next level, since the found record is read without a null check.
float EnchantWeaponWindow::NextValue() const {
    return NextWeapon(*Main::m_GameTableManager, *Weapon())->m_WeaponEffectValue;
}

Routine EnchantWeaponWindow::REQ_EnchantWeapon() {
    const auto fill = [hero = m_pCharInvenData->m_UniqueIndex](RequestPacket& keys) {
        keys.Add("TargetCharUniqueIndex", hero);
    };
    return Main::m_PHPServerLayer->Send("enchantweapon", fill);
}

void EnchantWeaponWindow::RES_EnchantWeapon(const ReplyPacket& reply) {
    if (RefusedReply(reply)) return;
    reply.ForEachRow([](const ReplyRow& row) {
        const int uniqueIndex = row.Int(1), weapon = row.Int(2);
        const std::int64_t rubies = row.Long(3), stones = row.Long(4);
        // The weapon column is used on success alone. The two balances are totals, not
        // differences, and are set after a failed try as well.
        if (row.Flag(5)) {
            Main::m_CommonRewardWindow->OpenWeaponRewardWindow(FormatText(Text::EnchantSucceeded), weapon);
            Main::m_CharacterManager->UpdateSpecialWeaponInvenChar(uniqueIndex, weapon);
        } else {
            ShowText(Text::WeaponEnchantFailed);
        }
        UserData& data = *Main::m_UserData;
        data.m_JewelController.SetValue(rubies);
        data.m_EnchantStoneController.SetValue(stones);
    });
    SpecialWeaponSettingWindow& window = *Main::m_SpecialWeaponSettingWindow;
    // The order matters: the setting window's OpenWindow ends by closing this popup, which also
    // shows the stat card again. Opening this one second brings it back with the new level and
    // hides the card.
    window.OpenWindow(window.m_TargetCharInvenData);
    OpenWindow(window.m_TargetCharInvenData);
}

}  // namespace crownlane
