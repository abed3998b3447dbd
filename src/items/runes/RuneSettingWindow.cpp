/*
 * Manages one hero's rune slots: it fills the rows, sends the changes and applies the replies.
 * Each Click method stores its rune or slot in an m_Last field before starting the request, since
 * the REQ_ method builds its keys from that field. A reply updates the hero's slots through the
 * character manager and, where they change, the owned counts and the balance. It then ends in
 * Reopen, which redraws everything from that data, so the redraw has to come last.
 */
#include "items/runes/RuneSettingWindow.h"

#include <algorithm>

#include "engine/figure/Figure.h"
#include "frame/CommonFuctions.h"
#include "frame/Main.h"
#include "frame/ShowText.h"
#include "growth/BeforeChar.h"
#include "items/common/HeroStage.h"
#include "items/common/Replies.h"
#include "items/runes/EnchantRuneWindow.h"
#include "lobby/inn/INNWindowManager.h"
#include "net/PHPServerLayer.h"
#include "net/UserData.h"
#include "tables/CharacterManager.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {

namespace {

constexpr int kListId = 10605;
constexpr int kStageId = 10636;
constexpr int kStatCardId = 10630;
constexpr int kFirstSlotId = 10631;

}  // namespace

void RuneSettingWindow::InitGUI() {
    m_List.Bind(*this, kListId, RuneExplainSlotType::SettingList);
    m_StatCard = &FindNode(kStatCardId).Add<BeforeChar>();
    m_Stage = FindNode(kStageId).FindBelow<Figure>();
    for (int slot = 0; slot < CharInvenData::kRuneSlotCount; ++slot) {
        // The slot rows have consecutive ids, so slot 3 is node 10634. The ids in the layout must
        // stay in this order for a row to match its place in m_RuneIndexes.
        RuneExplainSlot& row = FindNode(kFirstSlotId + slot).Add<RuneExplainSlot>();
        row.m_RuneExplainSlotType = RuneExplainSlotType::Setting;
        row.m_iSlotIndex = slot;
        m_CurSettingRuneSlot[slot] = &row;
    }
}

// The hero is taken by value because Reopen passes m_TargetCharInvenData itself; the copy is then
// moved back into the member.
void RuneSettingWindow::OpenWindow(HeroPtr hero) {
    m_TargetCharInvenData = std::move(hero);
    // The base opening runs only for a hidden window. The rest runs every time, so this method
    // also serves as the refresh after a reply.
    if (!m_isVisible) Window::OpenWindow();
    m_List.Rebuild();
    m_StatCard->SetData(*m_TargetCharInvenData);
    ShowHeroOnStage(*m_Stage, *m_TargetCharInvenData);
    for (int slot = 0; slot < CharInvenData::kRuneSlotCount; ++slot) {
        // An entry is either a rune's index or the mark of an open or locked slot, and the row
        // tells them apart.
        m_CurSettingRuneSlot[slot]->SetData(m_TargetCharInvenData->m_RuneIndexes[slot]);
    }
    // The enchant window works on a hero and a row handed over earlier, and both may just have
    // changed, so it doesn't stay open across a refresh.
    Main::m_EnchantRuneWindow->CloseWindow();
}

void RuneSettingWindow::CloseWindow() {
    Main::m_EnchantRuneWindow->CloseWindow();
    m_StatCard->CloseWindow();
    Window::CloseWindow();
}

void RuneSettingWindow::Reopen() { OpenWindow(m_TargetCharInvenData); }

void RuneSettingWindow::ClickRuneSettingBtn(const RuneTable& rune) {
    // Only kNone marks a free slot. A locked slot holds a different mark, so a hero whose
    // remaining slots are all locked gets the notice too.
    if (std::ranges::count(m_TargetCharInvenData->m_RuneIndexes, CharInvenData::kNone) == 0) {
        return ShowText(Text::NoFreeRuneSlot);
    }
    // RES_SettingRune reads this again to lower the owned count and to name the rune.
    m_LastSettingRuneTable = &rune;
    Start(REQ_SettingRune());
}

void RuneSettingWindow::ClickRuneRemoveBtn(const RuneTable& rune, int slot) {
    m_LastRemoveRuneTable = &rune;
    m_LastRemoveRuneSettingSlotArrayIndex = slot;
    Start(REQ_RemoveRune());
}

void RuneSettingWindow::ClickRuneSlotUnLockBtn(int slot) {
    m_LastUnLockSlotArrayIndex = slot;
    Start(REQ_RuneSlotUnLock());
}

Routine RuneSettingWindow::REQ_SettingRune() {
    // The values are copied into the lambda, so filling the packet doesn't depend on the window's
    // fields staying the same.
    const auto fill = [hero = m_TargetCharInvenData->m_UniqueIndex,
                       rune = m_LastSettingRuneTable->m_iIndex](RequestPacket& keys) {
        keys.Add("TargetCharUniqueIndex", hero).Add("SelectedRuneIndex", rune);
    };
    return Main::m_PHPServerLayer->Send("settingrune", fill, kDropWhenBusy);
}

Routine RuneSettingWindow::REQ_RemoveRune() {
    const auto fill = [hero = m_TargetCharInvenData->m_UniqueIndex, slot = m_LastRemoveRuneSettingSlotArrayIndex,
                       grade = m_LastRemoveRuneTable->RuneGrade](RequestPacket& keys) {
        keys.Add("TargetCharUniqueIndex", hero).Add("RemoveSlotIndex", slot).Add("RuneGrade", grade);
    };
    return Main::m_PHPServerLayer->Send("removerune", fill, kDropWhenBusy);
}

Routine RuneSettingWindow::REQ_RuneSlotUnLock() {
    const auto fill = [hero = m_TargetCharInvenData->m_UniqueIndex,
                       slot = m_LastUnLockSlotArrayIndex](RequestPacket& keys) {
        keys.Add("TargetCharUniqueIndex", hero).Add("UnlockSlotIndex", slot);
    };
    return Main::m_PHPServerLayer->Send("runeslotunlock", fill, kDropWhenBusy);
}

void RuneSettingWindow::RES_SettingRune(const ReplyPacket& reply) {
    if (RefusedReply(reply)) return;
    reply.ForEachRow([this](const ReplyRow& row) {
        Main::m_CharacterManager->UpdateRuneInvenChar(m_TargetCharInvenData->m_UniqueIndex,
                                                      RuneSlotString::Read(row, 2));
        // The remembered pointer is const, so the record is looked up again by its index to change
        // the count. The count covers only unset runes, so setting one lowers it by 1.
        if (RuneTable* rune = Main::m_GameTableManager->Find_RNT_Table(m_LastSettingRuneTable->m_iIndex)) {
            --rune->m_CurCnt;
        }
        ShowText(Text::Equipped, CommonFuctions::GetRuneFullName(*m_LastSettingRuneTable));
        Main::m_INNWindowManager->UpdateCharInfo();
        Reopen();
    });
}

void RuneSettingWindow::RES_RemoveRune(const ReplyPacket& reply) {
    if (RefusedReply(reply)) return;
    reply.ForEachRow([this](const ReplyRow& row) {
        const CharInvenData::Runes runes = RuneSlotString::Read(row, 2);
        const std::int64_t rubies = row.Long(3);
        // The rune that goes back to the owned ones is the one the reply names; the remembered
        // record serves only for the message.
        const int removed = row.Int(4);
        Main::m_CharacterManager->UpdateRuneInvenChar(m_TargetCharInvenData->m_UniqueIndex, runes);
        if (RuneTable* rune = Main::m_GameTableManager->Find_RNT_Table(removed)) ++rune->m_CurCnt;
        // Taking a rune out is paid in rubies, and the reply carries the balance that is left.
        Main::m_UserData->m_JewelController.SetValue(rubies);
        ShowText(Text::Unequipped, CommonFuctions::GetRuneFullName(*m_LastRemoveRuneTable));
        Main::m_INNWindowManager->UpdateCharInfo();
        Reopen();
    });
}

void RuneSettingWindow::RES_RuneSlotUnLock(const ReplyPacket& reply) {
    if (RefusedReply(reply)) return;
    reply.ForEachRow([this](const ReplyRow& row) {
        // Unlocking is paid in gold, so this balance goes to the gold controller, unlike the one
        // after a removal.
        const std::int64_t gold = row.Long(3);
        const CharInvenData::Runes runes = RuneSlotString::Read(row, 2);
        Main::m_UserData->m_GoldController.SetValue(gold);
        Main::m_CharacterManager->UpdateRuneInvenChar(m_TargetCharInvenData->m_UniqueIndex, runes);
        ShowText(Text::RuneSlotUnlocked);
        Reopen();
    });
}

}  // namespace crownlane
