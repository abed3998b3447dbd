/*
 * Turns a chosen number of runes into pet experience at a cost in gold. UpdateWindow computes the
 * cost and the expected gain for the current count, and ClickBtn compares that stored cost with
 * the player's gold before starting the request. The reply handler stores the new rune count,
 * experience and gold, reports the gain, and moves on to the pet window. InitGUI must have run
 * before OpenWindow, which uses the row it creates.
 */
#include "items/pets/PetExpRuneWindow.h"

#include "base/Format.h"
#include "engine/widgets/Label.h"
#include "frame/Main.h"
#include "frame/ShowText.h"
#include "items/common/Replies.h"
#include "items/pets/PetWindow.h"
#include "items/runes/RuneExplainSlot.h"
#include "net/PHPServerLayer.h"
#include "net/UserData.h"
#include "tables/data/GameTableManager.h"
#include "tables/data/ItemRules.h"

namespace crownlane {

namespace {

constexpr int kRowId = 12101;
constexpr int kCountId = 12104;
constexpr int kSliderId = 12105;
constexpr int kGoldId = 12107;
constexpr int kButtonId = 12108;
constexpr int kGainId = 12110;

}  // namespace

PetExpRuneWindow::PetExpRuneWindow() : CountPopupWindow("PetExpRuneWindow", {kCountId, kSliderId, kButtonId}) {}

void PetExpRuneWindow::InitGUI() {
    CountPopupWindow::InitGUI();
    m_RuneExplainSlot = &FindNode(kRowId).Add<RuneExplainSlot>();
    m_ExtractCntLabel = &Find<Label>(kGainId);
    Bind(kButtonId, &PetExpRuneWindow::ClickBtn);
}

void PetExpRuneWindow::OpenWindow(const RuneTable& rune) {
    m_pRNT = &rune;
    // The row is filled by index, while m_pRNT keeps the record itself for grade and costs.
    m_RuneExplainSlot->SetData(rune.m_iIndex);
    OpenOn(rune.m_iIndex, rune.m_CurCnt, rune.m_CurCnt);
}

void PetExpRuneWindow::UpdateWindow() {
    // Kept in a member because ClickBtn tests this amount. It therefore has to be recomputed
    // whenever the count changes.
    m_iNeedGold = PetFeedGold(m_pRNT->RuneGrade, m_CurSellCnt);
    m_CountLabel->SetText(Format("{0}", m_CurSellCnt));
    // A count of zero leaves the cost blank instead of showing 0.
    Find<Label>(kGoldId).SetText(m_CurSellCnt > 0 ? Format("{0:N0}", m_iNeedGold) : "");
    // The gain is shown with one decimal: 3 runes worth 2.5 each give "7.5".
    m_ExtractCntLabel->SetText(Format("{0:F1}", PetExpPerRune(m_pRNT->RuneGrade) * m_CurSellCnt));
}

void PetExpRuneWindow::ClickBtn() {
    // Without enough gold no request is started, and the window stays open so that the count can
    // be lowered.
    if (!Main::m_UserData->m_GoldController.isEnoughValue(m_iNeedGold)) return ShowText(Text::NotEnoughGold);
    Start(REQ_AddPetExp());
}

Routine PetExpRuneWindow::REQ_AddPetExp() {
    // Rune, count and grade are copied, so the request does not follow later changes to the
    // selection.
    const auto fill = [rune = m_pRNT->m_iIndex, count = m_CurSellCnt, grade = m_pRNT->RuneGrade](RequestPacket& keys) {
        keys.Add("RuneIndex", rune).Add("extractcnt", count).Add("runegrade", grade);
    };
    return Main::m_PHPServerLayer->Send("addpetexp", fill);
}

void PetExpRuneWindow::RES_AddPetExp(const ReplyPacket& reply) {
    if (RefusedReply(reply)) return;
    reply.ForEachRow([this](const ReplyRow& row) {
        UserData& data = *Main::m_UserData;
        if (RuneTable* rune = Main::m_GameTableManager->Find_RNT_Table(row.Int(1))) rune->m_CurCnt = row.Count(2);
        // Read before the next line overwrites it, because the message shows the difference: 120
        // before and 127.5 after reports 7.5.
        const float old = data.fPetExp;
        data.fPetExp = row.Float(4);
        data.m_GoldController.SetValue(row.Long(3));
        ShowText(Text::GainedPetExp, data.fPetExp - old);
        CloseWindow();
        // Comes last, since the pet window rebuilds its rune list and level display from the
        // values stored above.
        Main::m_PetWindow->OpenWindow();
    });
}

}  // namespace crownlane
