/*
 * Shows a hero with its weapon and the list of owned weapons, and moves weapons between the two. A
 * row's question leads, once confirmed, to one of the Click methods, which remembers the weapon
 * and starts a request. The matching RES method then updates the hero, adjusts the owned count in
 * the weapon's record and reopens the window to redraw everything. The enchant and extract popups
 * are tied to this window: closing it closes both.
 */
#include "items/weapons/SpecialWeaponSettingWindow.h"

#include "engine/figure/Figure.h"
#include "engine/widgets/RecyclingList.h"
#include "frame/Main.h"
#include "frame/ShowText.h"
#include "growth/BeforeChar.h"
#include "items/common/HeroStage.h"
#include "items/common/InLanguage.h"
#include "items/common/Replies.h"
#include "items/weapons/EnchantWeaponWindow.h"
#include "items/weapons/ExtractWeaponWindow.h"
#include "items/weapons/WeaponExplainSlot.h"
#include "lobby/inn/INNWindowManager.h"
#include "net/PHPServerLayer.h"
#include "tables/CharacterManager.h"
#include "tables/data/GameTableManager.h"
#include "tables/data/TableStateString.h"

namespace crownlane {

namespace {

constexpr int kListId = 11205;
constexpr int kStageId = 11232;
constexpr int kStatCardId = 11230;
constexpr int kHeroWeaponId = 11231;
constexpr int kNoWeaponId = 32110;

}  // namespace

void SpecialWeaponSettingWindow::InitGUI() {
    m_SlotList = &Find<RecyclingList>(kListId);
    m_SlotList->OnCreate(
        [](Node& cell) { cell.Add<WeaponExplainSlot>().m_WeaponExplainSlotType = WeaponExplainSlotType::SettingList; });
    m_SlotList->OnFill(
        [this](Node& cell, int index) { cell.Get<WeaponExplainSlot>()->SetData(m_SortingSource[index]->m_iIndex); });
    m_StatCard = &FindNode(kStatCardId).Add<BeforeChar>();
    m_Stage = FindNode(kStageId).FindBelow<Figure>();
    m_CurSettingSpecialWeaponSlot = &FindNode(kHeroWeaponId).Add<WeaponExplainSlot>();
    m_CurSettingSpecialWeaponSlot->m_WeaponExplainSlotType = WeaponExplainSlotType::Setting;
}

// Fills m_CurCnt of the weapon records, from which the list, the rows and the extract popup take
// the owned count.
void SpecialWeaponSettingWindow::LoadSpecialWeaponStateString(std::string_view state) {
    ApplyTableStateString(Main::m_GameTableManager->m_SWT, &SpecialWeaponTable::m_CurCnt, state);
}

// Also serves as the refresh after a change, so it may be called while the window is visible. The
// hero must not be null and must have its pCHT record, as both are read unchecked.
void SpecialWeaponSettingWindow::OpenWindow(HeroPtr hero) {
    m_TargetCharInvenData = std::move(hero);
    if (!m_isVisible) Window::OpenWindow();
    const ArmyType army = m_TargetCharInvenData->pCHT->m_ArmyType;
    m_SortingSource.clear();
    // Two passes over the table put the hero's class first and keep table order within each group;
    // weapons with a count of 0 are left out. If the table holds A (own class, 2 owned), B (other
    // class, 1), C (own, 0) and D (own, 1), the result is A, D, B.
    for (const bool own : {true, false}) {
        for (const SpecialWeaponTable& weapon : Main::m_GameTableManager->m_SWT) {
            if (weapon.m_CurCnt > 0 && (weapon.m_ArmyType == army) == own) m_SortingSource.push_back(&weapon);
        }
    }
    m_SlotList->SetCount(static_cast<int>(m_SortingSource.size()));
    m_StatCard->SetData(*m_TargetCharInvenData);
    ShowHeroOnStage(*m_Stage, *m_TargetCharInvenData);
    m_CurSettingSpecialWeaponSlot->SetData(m_TargetCharInvenData->m_SpecialWeaponIndex);
    FindNode(kNoWeaponId).SetActive(m_TargetCharInvenData->m_SpecialWeaponIndex == CharInvenData::kNone);
    // Closing the popup also turns the stat card back on through ShowChar. A caller that wants the
    // popup to stay must open it after this method, as RES_EnchantWeapon does.
    Main::m_EnchantWeaponWindow->CloseWindow();
}

void SpecialWeaponSettingWindow::CloseWindow() {
    // Comes before the stat card is closed, because the popup's CloseWindow reactivates the card's
    // node.
    Main::m_EnchantWeaponWindow->CloseWindow();
    Main::m_ExtractWeaponWindow->CloseWindow();
    m_StatCard->CloseWindow();
    Window::CloseWindow();
}

// The enchant popup hides the card with this when it opens and shows it again when it closes.
void SpecialWeaponSettingWindow::ShowChar(bool show) { m_StatCard->GetNode().SetActive(show); }

void SpecialWeaponSettingWindow::ClickSpecialWeaponSettingBtn(const SpecialWeaponTable& weapon) {
    // The hero may have been armed while the box was open.
    if (m_TargetCharInvenData->m_SpecialWeaponIndex != CharInvenData::kNone) return;
    // The reply handler takes the weapon's index and name from here, so it must be stored before
    // the request starts.
    m_LastSettingSpecialWeaponTable = &weapon;
    Start(REQ_SettingSpecialWeapon());
}

void SpecialWeaponSettingWindow::ClickSpecialWeaponRemoveBtn(const SpecialWeaponTable& weapon) {
    m_LastRemoveSpecialWeaponTable = &weapon;
    Start(REQ_RemoveSpecialWeapon());
}

Routine SpecialWeaponSettingWindow::REQ_SettingSpecialWeapon() {
    const auto fill = [hero = m_TargetCharInvenData->m_UniqueIndex,
                       weapon = m_LastSettingSpecialWeaponTable->m_iIndex](RequestPacket& keys) {
        keys.Add("TargetCharUniqueIndex", hero).Add("SelectedWeaponIndex", weapon);
    };
    return Main::m_PHPServerLayer->Send("settingspecialweapon", fill, kDropWhenBusy);
}

Routine SpecialWeaponSettingWindow::REQ_RemoveSpecialWeapon() {
    const auto fill = [hero = m_TargetCharInvenData->m_UniqueIndex](RequestPacket& keys) {
        keys.Add("TargetCharUniqueIndex", hero);
    };
    return Main::m_PHPServerLayer->Send("removespecialweapon", fill, kDropWhenBusy);
}

void SpecialWeaponSettingWindow::RES_SettingSpecialWeapon(const ReplyPacket& reply) {
    if (RefusedReply(reply)) return;
    reply.ForEachRow([this](const ReplyRow& row) {
        // The hero is armed with the weapon index that the server names in the reply.
        Main::m_CharacterManager->UpdateSpecialWeaponInvenChar(m_TargetCharInvenData->m_UniqueIndex, row.Int(2));
        // The remembered pointer is const, so the record is looked up again to be changed.
        if (SpecialWeaponTable* weapon =
                Main::m_GameTableManager->Find_SWT_Table(m_LastSettingSpecialWeaponTable->m_iIndex)) {
            // A weapon on a hero is not part of the owned count. With 1 owned, the count becomes 0
            // and the weapon leaves the list at Reopen, which therefore has to come after this.
            --weapon->m_CurCnt;
        }
        ShowText(Text::Equipped, InLanguage(m_LastSettingSpecialWeaponTable->m_Name));
        Main::m_INNWindowManager->UpdateCharInfo();
        Reopen();
    });
}

void SpecialWeaponSettingWindow::RES_RemoveSpecialWeapon(const ReplyPacket& reply) {
    if (RefusedReply(reply)) return;
    reply.ForEachRow([this](const ReplyRow& row) {
        const int uniqueIndex = row.Int(1), removed = row.Int(3);
        const std::int64_t rubies = row.Long(2);
        Main::m_CharacterManager->UpdateSpecialWeaponInvenChar(uniqueIndex, CharInvenData::kNone);
        // The reverse of equipping: the weapon taken off joins the owned count again, so one that
        // stood at 0 reappears in the list. Its index comes from the reply, while the name in the
        // message comes from the remembered record.
        if (SpecialWeaponTable* weapon = Main::m_GameTableManager->Find_SWT_Table(removed)) ++weapon->m_CurCnt;
        // The ruby value is the new balance, so it is set and not subtracted.
        Main::m_UserData->m_JewelController.SetValue(rubies);
        ShowText(Text::Unequipped, InLanguage(m_LastRemoveSpecialWeaponTable->m_Name));
        Main::m_INNWindowManager->UpdateCharInfo();
        Reopen();
    });
}

}  // namespace crownlane
