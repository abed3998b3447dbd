/*
 * Handles the attempt to raise a rune in one of a hero's slots. OpenWindow takes hero, record and
 * slot index from a row of the rune setting window, and the overrides supply the base popup with
 * the cost step, the current state and the next value. The reply updates the hero's runes only on
 * success but the currencies in both cases. Afterwards the setting window and this one are opened
 * again to show the result.
 */
#include "items/runes/EnchantRuneWindow.h"

#include "base/Format.h"
#include "engine/widgets/Label.h"
#include "frame/Main.h"
#include "frame/ShowText.h"
#include "items/common/InLanguage.h"
#include "items/common/Replies.h"
#include "items/rewards/CommonRewardWindow.h"
#include "items/runes/RuneExplainSlot.h"
#include "items/runes/RuneSettingWindow.h"
#include "items/runes/RuneSlot.h"
#include "net/PHPServerLayer.h"
#include "tables/CharacterManager.h"
#include "tables/data/GameTableManager.h"
#include "tables/data/ItemRules.h"

namespace crownlane {

namespace {

constexpr int kCellId = 13201;
constexpr int kNameId = 13210;
constexpr int kCurrentId = 13211;

}  // namespace

// The name and current value ids have constants because DrawCurrent uses them again; the other ids
// are only handed to the base class.
EnchantRuneWindow::EnchantRuneWindow()
    : EnchantPopupWindow("EnchantRuneWindow", {.m_Gauge = 13202,
                                               .m_Caption = kNameId,
                                               .m_Current = kCurrentId,
                                               .m_Next = 13212,
                                               .m_Rubies = 13213,
                                               .m_Stones = 13214,
                                               .m_Button = 13215,
                                               .m_Percent = 13216,
                                               .m_ChanceText = Text::RuneEnchantChance,
                                               .m_AtMaxText = Text::RuneAtMax}) {}

void EnchantRuneWindow::InitGUI() {
    EnchantPopupWindow::InitGUI();
    m_RuneSlot = &FindNode(kCellId).Add<RuneSlot2>();
}

void EnchantRuneWindow::OpenWindow(HeroPtr hero, RuneExplainSlot& row) {
    // Remembered so that the reply handler can reopen the same row. The row is not owned and must
    // still exist then.
    m_LastOpenRuneExplainSlot = &row;
    m_pCharInvenData = std::move(hero);
    m_EnchantRuneTable = row.m_pRuneTable;
    m_EnchantRuneSlotIndex = row.m_iSlotIndex;
    // An empty slot has no rune to draw. The members are already replaced at this point, but the
    // window is neither redrawn nor opened.
    if (!m_EnchantRuneTable) return;
    UpdateWindow();
    if (!m_isVisible) Window::OpenWindow();
}

// Null means that the rune has no further step, which DrawCurrent takes as the last level.
const EnchantPercentTable* EnchantRuneWindow::Step() const {
    return RuneEnchantStep(*Main::m_GameTableManager, *m_EnchantRuneTable);
}

void EnchantRuneWindow::DrawCurrent() {
    const RuneTable& rune = *m_EnchantRuneTable;
    m_RuneSlot->SetData(&rune);
    // The pop-up shows the rune that the hero wears, not how many were just made.
    m_RuneSlot->m_ItemCntLabel->SetActive(false);
    // At the last level the name keeps what it showed, as the costs do.
    if (Step()) LabelOf(kNameId).SetText(InLanguage(rune.m_Name));
    LabelOf(kCurrentId).SetText(Format("{0:F2}", rune.RuneEffectsValue));
}

// Requires a rune that has a successor, because the record found by NextRune is read directly.
float EnchantRuneWindow::NextValue() const {
    return NextRune(*Main::m_GameTableManager, *m_EnchantRuneTable)->RuneEffectsValue;
}

Routine EnchantRuneWindow::REQ_EnchantRune() {
    // The rune is identified by hero and slot, not by its own index.
    const auto fill = [hero = m_pCharInvenData->m_UniqueIndex, slot = m_EnchantRuneSlotIndex](RequestPacket& keys) {
        keys.Add("TargetCharUniqueIndex", hero).Add("EnchantRuneSlotIndex", slot);
    };
    return Main::m_PHPServerLayer->Send("enchantrune", fill);
}

void EnchantRuneWindow::RES_EnchantRune(const ReplyPacket& reply) {
    if (RefusedReply(reply)) return;
    reply.ForEachRow([](const ReplyRow& row) {
        const int uniqueIndex = row.Int(1);
        const CharInvenData::Runes runes = RuneSlotString::Read(row, 2);
        const std::int64_t rubies = row.Long(3), stones = row.Long(4);
        const bool succeeded = row.Flag(5);
        const int rune = row.Int(6);
        if (succeeded) {
            Main::m_CommonRewardWindow->OpenRuneRewardWindow(FormatText(Text::EnchantSucceeded), rune);
            // The rune string from the reply replaces the hero's runes only here; a failed attempt
            // leaves them as they were.
            Main::m_CharacterManager->UpdateRuneInvenChar(uniqueIndex, runes);
        } else {
            ShowText(Text::RuneEnchantFailed);
        }
        // Outside the branch on purpose of order: a failed attempt also brings new ruby and stone
        // balances.
        UserData& data = *Main::m_UserData;
        data.m_JewelController.SetValue(rubies);
        data.m_EnchantStoneController.SetValue(stones);
    });
    // The setting window comes first, then this popup reads the rune from the remembered row
    // again. A refused reply returns earlier and reopens neither.
    RuneSettingWindow& window = *Main::m_RuneSettingWindow;
    window.OpenWindow(window.m_TargetCharInvenData);
    if (m_LastOpenRuneExplainSlot) OpenWindow(window.m_TargetCharInvenData, *m_LastOpenRuneExplainSlot);
}

}  // namespace crownlane
