/*
 * Breaks a chosen number of runes down into rune pieces for a fee in gold. UpdateWindow derives
 * fee and yield from the rune's grade and the current count, and ClickBtn checks the stored fee
 * before sending. The reply handler writes the rune count, piece count and gold it received into
 * the shared tables and player data, then passes control to the rune making window.
 */
#include "items/runes/ExtractRuneWindow.h"

#include "base/Format.h"
#include "engine/widgets/Label.h"
#include "frame/Main.h"
#include "frame/ShowText.h"
#include "items/common/Replies.h"
#include "items/runes/RuneExplainSlot.h"
#include "items/runes/RuneMakeWindow.h"
#include "net/PHPServerLayer.h"
#include "net/UserData.h"
#include "tables/data/GameTableManager.h"
#include "tables/data/ItemRules.h"

namespace crownlane {

namespace {

constexpr int kRowId = 10801;
constexpr int kCountId = 10804;
constexpr int kSliderId = 10805;
constexpr int kGoldId = 10807;
constexpr int kButtonId = 10808;
constexpr int kYieldId = 10810;

}  // namespace

ExtractRuneWindow::ExtractRuneWindow() : CountPopupWindow("ExtractRuneWindow", {kCountId, kSliderId, kButtonId}) {}

void ExtractRuneWindow::InitGUI() {
    CountPopupWindow::InitGUI();
    FindNode(kRowId).Add<RuneExplainSlot>();
    Bind(kButtonId, &ExtractRuneWindow::ClickBtn);
}

void ExtractRuneWindow::OpenWindow(const RuneTable& rune) {
    m_pRNT = &rune;
    // Relies on InitGUI having added the slot to this node.
    FindNode(kRowId).Get<RuneExplainSlot>()->SetData(rune.m_iIndex);
    OpenOn(rune.m_iIndex, rune.m_CurCnt, rune.m_CurCnt);
}

void ExtractRuneWindow::UpdateWindow() {
    // Stored for ClickBtn, which compares this fee with the player's gold, so it must match the
    // count on display.
    m_iNeedGold = RuneExtractGold(m_pRNT->RuneGrade, m_CurSellCnt);
    m_CountLabel->SetText(Format("{0}", m_CurSellCnt));
    // The fee stays blank at a count of zero, while the yield below is still written as a number.
    Find<Label>(kGoldId).SetText(m_CurSellCnt > 0 ? Format("{0:N0}", m_iNeedGold) : "");
    Find<Label>(kYieldId).SetText(Format("{0:N0}", RuneExtractPieces(m_pRNT->RuneGrade, m_CurSellCnt)));
}

void ExtractRuneWindow::ClickBtn() {
    // Stops before any request when the gold falls short, leaving the window and the chosen count
    // as they are.
    if (!Main::m_UserData->m_GoldController.isEnoughValue(m_iNeedGold)) return ShowText(Text::NotEnoughGold);
    Start(REQ_ExtractRune());
}

Routine ExtractRuneWindow::REQ_ExtractRune() {
    // The selection is copied at the click, so the request stays the same if another rune or count
    // is chosen later.
    const auto fill = [rune = m_pRNT->m_iIndex, count = m_CurSellCnt, grade = m_pRNT->RuneGrade](RequestPacket& keys) {
        keys.Add("RuneIndex", rune).Add("extractcnt", count).Add("runegrade", grade);
    };
    return Main::m_PHPServerLayer->Send("extractrune", fill, kDropWhenBusy);
}

void ExtractRuneWindow::RES_ExtractRune(const ReplyPacket& reply) {
    if (RefusedReply(reply)) return;
    reply.ForEachRow([this](const ReplyRow& row) {
        // Two columns concern pieces: gained is what this extraction brought, pieces is the new
        // total. With 40 owned and 15 gained, 55 goes into the table and the message says 15.
        const int index = row.Int(1), count = row.Count(2), gained = row.Int(4), pieces = row.Count(5);
        const std::int64_t gold = row.Long(3);
        const GameTableManager& tables = *Main::m_GameTableManager;
        // Each record is updated only if it is found; a missing one does not hold up the gold, the
        // message or the change of window.
        if (RuneTable* rune = tables.Find_RNT_Table(index)) rune->m_CurCnt = count;
        if (MaterialItemTable* item = tables.Find_MIT_Table(MaterialItemTable::kRunePiece)) item->m_CurCnt = pieces;
        Main::m_UserData->m_GoldController.SetValue(gold);
        ShowText(Text::GainedRunePieces, gained);
        CloseWindow();
        // Opened after the counts and gold are stored, so it starts from the new values.
        Main::m_RuneMakeWindow->OpenWindow();
    });
}

}  // namespace crownlane
