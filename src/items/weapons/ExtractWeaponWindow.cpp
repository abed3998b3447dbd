/*
 * Lets the player choose how many copies of one weapon to break up, and shows the gold price and
 * the range of stones for that count. OpenWindow fixes the weapon, UpdateWindow recomputes the
 * price, ClickBtn checks that price against the player's gold, and the reply overwrites the local
 * count and balances with the server's totals.
 */
#include "items/weapons/ExtractWeaponWindow.h"

#include "base/Format.h"
#include "engine/widgets/Label.h"
#include "frame/Main.h"
#include "frame/ShowText.h"
#include "items/common/Replies.h"
#include "items/weapons/SpecialWeaponSettingWindow.h"
#include "items/weapons/WeaponExplainSlot.h"
#include "net/PHPServerLayer.h"
#include "net/UserData.h"
#include "tables/data/GameTableManager.h"
#include "tables/data/ItemRules.h"

namespace crownlane {

namespace {

constexpr int kRowId = 13101;
constexpr int kCountId = 13104;
constexpr int kSliderId = 13105;
constexpr int kGoldId = 13107;
constexpr int kButtonId = 13108;
constexpr int kYieldId = 13110;
constexpr int kBonusId = 13111;

}  // namespace

ExtractWeaponWindow::ExtractWeaponWindow()
    : CountPopupWindow("ExtractWeaponWindow", {kCountId, kSliderId, kButtonId}) {}

void ExtractWeaponWindow::InitGUI() {
    CountPopupWindow::InitGUI();
    FindNode(kRowId).Add<WeaponExplainSlot>();
    Bind(kButtonId, &ExtractWeaponWindow::ClickBtn);
}

void ExtractWeaponWindow::OpenWindow(const SpecialWeaponTable& weapon) {
    // UpdateWindow and the request both read m_pSWT, so it has to be set before either can run.
    m_pSWT = &weapon;
    FindNode(kRowId).Get<WeaponExplainSlot>()->SetData(weapon.m_iIndex);
    OpenOn(weapon.m_iIndex, weapon.m_CurCnt, weapon.m_CurCnt);
}

void ExtractWeaponWindow::UpdateWindow() {
    const int count = m_CurSellCnt;
    m_iNeedGold = WeaponExtractGold(count);
    m_CountLabel->SetText(Format("{0}", count));
    Find<Label>(kGoldId).SetText(count > 0 ? Format("{0:N0}", m_iNeedGold) : "");
    // The count is widened before the multiplication, so the product is formed in 64 bits. A count
    // of 0 shows 0~0 here, while the gold label above goes blank.
    Find<Label>(kYieldId).SetText(Format("{0:N0}~{1:N0}", std::int64_t{count} * kLeastStonesPerWeapon,
                                         std::int64_t{count} * kMostStonesPerWeapon));
    // The bonus follows from the enchant level and does not grow with the count.
    Find<Label>(kBonusId).SetText(Format("{0:N0}", WeaponExtractBonus(m_pSWT->m_iEnchant)));
}

void ExtractWeaponWindow::ClickBtn() {
    // Compares against the price of the last UpdateWindow, which is the one on display.
    if (!Main::m_UserData->m_GoldController.isEnoughValue(m_iNeedGold)) return ShowText(Text::NotEnoughGold);
    Start(REQ_ExtractWeapon());
}

Routine ExtractWeaponWindow::REQ_ExtractWeapon() {
    const auto fill = [weapon = m_pSWT->m_iIndex, count = m_CurSellCnt](RequestPacket& keys) {
        keys.Add("SpecialWeaponIndex", weapon).Add("extractcnt", count);
    };
    return Main::m_PHPServerLayer->Send("extractweapon", fill, kDropWhenBusy);
}

void ExtractWeaponWindow::RES_ExtractWeapon(const ReplyPacket& reply) {
    if (RefusedReply(reply)) return;
    reply.ForEachRow([this](const ReplyRow& row) {
        const int index = row.Int(1), count = row.Count(2), gained = row.Int(4);
        const std::int64_t gold = row.Long(3), stones = row.Long(5);
        // The count is what remains after the extraction, so it replaces the old one instead of
        // being subtracted.
        if (SpecialWeaponTable* weapon = Main::m_GameTableManager->Find_SWT_Table(index)) weapon->m_CurCnt = count;
        UserData& data = *Main::m_UserData;
        data.m_GoldController.SetValue(gold);
        data.m_EnchantStoneController.SetValue(stones);
        ShowText(Text::ExtractedEnchantStones, gained);
        CloseWindow();
        SpecialWeaponSettingWindow& window = *Main::m_SpecialWeaponSettingWindow;
        // Rebuilds the list from the new count, which drops a weapon that fell to 0. The setting
        // window's OpenWindow dereferences its hero, hence the check.
        if (window.m_TargetCharInvenData) window.OpenWindow(window.m_TargetCharInvenData);
    });
}

}  // namespace crownlane
