/*
 * Runs the making of runes, from the count slider to the reply. The slider sets m_CurSellCnt, from
 * which the labels, the cost checks and the requests all take their numbers. Each click checks the
 * costs on the client, then sends a single or a batch request, and the RES_ methods lead to
 * TakeSingle or TakeBatch. Those two write the new balance, rune counts and piece count into the
 * shared tables first and redraw the list and the pieces afterwards, because the redraw reads
 * those same records.
 */
#include "items/runes/RuneMakeWindow.h"

#include "base/Format.h"
#include "engine/scene/FindPart.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Sprite.h"
#include "frame/CommonFuctions.h"
#include "frame/Main.h"
#include "frame/ShowText.h"
#include "items/common/Replies.h"
#include "items/equip/EquipSlot.h"
#include "items/materials/MaterialInvenSlot.h"
#include "items/runes/RuneResultWindow.h"
#include "items/runes/RuneSlot.h"
#include "net/PHPServerLayer.h"
#include "net/UserData.h"
#include "tables/data/GameTableManager.h"
#include "tables/data/ItemRules.h"
#include "tables/data/TableStateString.h"

namespace crownlane {

namespace {

constexpr int kListId = 10705;
constexpr int kPiecesCellId = 10711;
constexpr int kMakeButtonId = 10712;
constexpr int kGoldId = 10713;
constexpr int kResultId = 10714;
constexpr int kResultEffectId = 10715;
constexpr int kPremiumButtonId = 10716;
constexpr int kCountId = 10717;
constexpr int kSliderId = 10718;
constexpr int kRubiesId = 10719;
constexpr int kPiecesId = 10720;

// The record is looked up on each call and can be null, so callers test it before use.
MaterialItemTable* RunePieces() { return Main::m_GameTableManager->Find_MIT_Table(MaterialItemTable::kRunePiece); }

}  // namespace

void RuneMakeWindow::InitGUI() {
    m_List.Bind(*this, kListId, RuneExplainSlotType::ExtractList);
    m_CountSlider = &Find<Slider>(kSliderId);
    m_CountSlider->SetSteps(kMostRunesMade);
    m_CountSlider->OnChange([this] { ChangeMakeCntSlider(); });
    Bind(kMakeButtonId, &RuneMakeWindow::ClickRuneMakeBtn);
    Bind(kPremiumButtonId, &RuneMakeWindow::ClickPremiumRuneMakeBtn);
    FindNode(kResultId).Add<EquipSlot>();
    FindNode(kPiecesCellId).Add<MaterialInvenSlot>();
}

void RuneMakeWindow::LoadRuneStateString(std::string_view state) {
    // Overwrites the owned counts in the rune table with those in the text. TakeBatch must have
    // the gains worked out before it calls this.
    ApplyTableStateString(Main::m_GameTableManager->m_RNT, &RuneTable::m_CurCnt, state);
}

void RuneMakeWindow::OpenWindow() {
    m_List.Rebuild();
    // Scrolls back only when the window was hidden; opening it again while it is visible keeps the
    // player's place in the list.
    if (!m_isVisible) m_List.ScrollToStart();
    ShowPieces();
    ShowResult(nullptr);
    m_CurSellCnt = 1;
    // Setting the slider from code doesn't reach ChangeMakeCntSlider, so the count is set and the
    // labels are refreshed by hand here.
    m_CountSlider->SetCount(1);
    UpdateLabels();
    Window::OpenWindow();
}

// Setting the slider from code tells nobody, so every change that arrives here is the player's.
void RuneMakeWindow::ChangeMakeCntSlider() {
    // The count never drops below 1, even if the slider reports 0, so the labels always price at
    // least one rune.
    m_CurSellCnt = std::max(1, m_CountSlider->Count());
    UpdateLabels();
}

void RuneMakeWindow::UpdateLabels() {
    Find<Label>(kGoldId).SetText(Format("{0:N0}", RuneMakeGold(m_CurSellCnt)));
    Find<Label>(kRubiesId).SetText(Format("{0:N0}", PremiumRuneRubies(m_CurSellCnt)));
    Find<Label>(kCountId).SetText(Format("{0}", m_CurSellCnt));
    Find<Label>(kPiecesId).SetText(FormatText(Text::RunePiecesNeeded, RuneMakePieces(m_CurSellCnt)));
}

void RuneMakeWindow::ShowPieces() {
    if (const MaterialItemTable* pieces = RunePieces()) {
        FindNode(kPiecesCellId).Get<MaterialInvenSlot>()->SetData(*pieces, MaterialInvenSlotOpenType::RuneCreate);
    }
}

// Null clears the cell: the image is hidden, the name is emptied, and the frame and star go back
// to those of grade 1.
void RuneMakeWindow::ShowResult(const RuneTable* rune) {
    const EquipSlot& cell = *FindNode(kResultId).Get<EquipSlot>();
    cell.m_ItemImageSprite->GetNode().SetActive(rune != nullptr);
    cell.m_ItemNameLabel->SetText(rune ? Format("[22ff22]{0}[-]", CommonFuctions::GetRuneFullName(*rune)) : "");
    cell.m_GradeBG->SetSprite(rune ? Format("rune_frame{0}", rune->RuneGrade) : "box_1grade");
    // The grade is padded to two digits, so grade 3 gives "ui_star03" and an empty cell
    // "ui_star01".
    cell.m_StarSprite->SetSprite(Format("ui_star{0:00}", rune ? rune->RuneGrade : 1));
    if (rune) cell.m_ItemImageSprite->SetSprite(RuneSprite(*rune));
    Node& effect = FindNode(kResultEffectId);
    // Switching the effect off first gives it a fresh activation for each rune, even when the
    // previous result left it on.
    effect.SetActive(false);
    effect.SetActive(rune != nullptr);
}

void RuneMakeWindow::ClickRuneMakeBtn() {
    const MaterialItemTable* pieces = RunePieces();
    if (m_CurSellCnt <= 0 || !pieces) return;
    // Pieces are checked before gold, so a player short of both is told about the pieces.
    if (pieces->m_CurCnt < RuneMakePieces(m_CurSellCnt)) return ShowText(Text::NotEnoughRunePieces);
    if (!Main::m_UserData->m_GoldController.isEnoughValue(RuneMakeGold(m_CurSellCnt))) {
        return ShowText(Text::NotEnoughGold);
    }
    // A count of 1 uses the request without "MakeCnt". Its reply names one rune, while a batch
    // reply carries the whole rune state, which is why they end in different Take methods.
    Start(m_CurSellCnt == 1 ? REQ_MakeRune() : REQ_MakeRuneMulti(m_CurSellCnt));
}

// The premium way costs rubies only, so no pieces are checked here and none are deducted when the
// reply arrives.
void RuneMakeWindow::ClickPremiumRuneMakeBtn() {
    if (m_CurSellCnt <= 0) return;
    if (!Main::m_UserData->m_JewelController.isEnoughValue(PremiumRuneRubies(m_CurSellCnt))) {
        return ShowText(Text::NotEnoughRubies);
    }
    Start(m_CurSellCnt == 1 ? REQ_MakePremiumRune() : REQ_MakePremiumRuneMulti(m_CurSellCnt));
}

Routine RuneMakeWindow::REQ_MakeRune() { return Main::m_PHPServerLayer->Send("makerune", {}, kDropWhenBusy); }

Routine RuneMakeWindow::REQ_MakePremiumRune() {
    return Main::m_PHPServerLayer->Send("makepremiumrune", {}, kDropWhenBusy);
}

Routine RuneMakeWindow::REQ_MakeRuneMulti(int count) {
    const auto fill = [count](RequestPacket& keys) { keys.Add("MakeCnt", count); };
    return Main::m_PHPServerLayer->Send("makerunemulti", fill, kDropWhenBusy);
}

Routine RuneMakeWindow::REQ_MakePremiumRuneMulti(int count) {
    const auto fill = [count](RequestPacket& keys) { keys.Add("MakeCnt", count); };
    return Main::m_PHPServerLayer->Send("makepremiumrunemulti", fill, kDropWhenBusy);
}

void RuneMakeWindow::RES_MakeRune(const ReplyPacket& reply) { TakeSingle(reply, false); }
void RuneMakeWindow::RES_MakePremiumRune(const ReplyPacket& reply) { TakeSingle(reply, true); }
void RuneMakeWindow::RES_MakeRuneMulti(const ReplyPacket& reply) { TakeBatch(reply, false); }
void RuneMakeWindow::RES_MakePremiumRuneMulti(const ReplyPacket& reply) { TakeBatch(reply, true); }

void RuneMakeWindow::TakeSingle(const ReplyPacket& reply, bool premium) {
    if (RefusedReply(reply)) return;
    reply.ForEachRow([&](const ReplyRow& row) {
        const int made = row.Int(1);
        // This is the balance left after the purchase, not the amount spent, so it is set and not
        // subtracted: gold for a normal rune, rubies for a premium one.
        const std::int64_t balance = row.Long(2);
        UserData& data = *Main::m_UserData;
        (premium ? data.m_JewelController : data.m_GoldController).SetValue(balance);
        if (RuneTable* rune = Main::m_GameTableManager->Find_RNT_Table(made)) {
            ++rune->m_CurCnt;
            ShowResult(rune);
            ShowText(Text::RuneMade, CommonFuctions::GetRuneFullName(*rune));
        }
        // The reply brings no piece count, so the client deducts the pieces itself, and only for a
        // normal rune.
        if (MaterialItemTable* pieces = RunePieces(); pieces && !premium) pieces->m_CurCnt -= kPiecesPerRune;
        // The rebuild has to follow the new count: the first rune of its kind enters the list only
        // once m_CurCnt is above 0.
        m_List.Rebuild();
        ShowPieces();
    });
}

void RuneMakeWindow::TakeBatch(const ReplyPacket& reply, bool premium) {
    if (RefusedReply(reply)) return;
    reply.ForEachRow([&](const ReplyRow& row) {
        const std::string state = row.Text(1);
        const int made = row.Count(2);
        const std::int64_t balance = row.Long(3);
        UserData& data = *Main::m_UserData;
        (premium ? data.m_JewelController : data.m_GoldController).SetValue(balance);
        RuneResultWindow& results = *Main::m_RuneResultWindow;
        // The gains must be worked out before the next line overwrites m_CurCnt. With 3 owned and
        // 5 in the new state the gain is 2; in the opposite order it would be 5 - 5 = 0 and the
        // result list would stay empty.
        results.CreateRefineResultItemList(state);
        LoadRuneStateString(state);
        if (MaterialItemTable* pieces = RunePieces(); pieces && !premium) {
            // The pieces are charged for the count in the reply and not for m_CurSellCnt, which
            // the slider may have changed since the request.
            pieces->m_CurCnt -= static_cast<int>(RuneMakePieces(made));
        }
        m_List.Rebuild();
        ShowPieces();
        ShowText(premium ? Text::PremiumRunesMade : Text::RunesMade, made);
        results.OpenWindow();
    });
}

}  // namespace crownlane
