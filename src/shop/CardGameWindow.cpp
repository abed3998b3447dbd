/*
 * Runs a bet on one of three cards. OpenWindow clears the previous game and allows a pick;
 * SetSelectedCard sends the bet with the card's index and locks the cards. The reply sets the new
 * gold and hands the outcome to the picked card, which goes on through its own tweens: ShowCard,
 * ShowEndEvent, TryEnd. The outcome is the server's, and the card just shows it.
 */
#include "shop/CardGameWindow.h"

#include "battle/hud/AutoWindow.h"
#include "engine/scene/Tween.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextInput.h"
#include "frame/Main.h"
#include "frame/SFXManager.h"
#include "frame/ShowText.h"
#include "net/PHPServerLayer.h"
#include "net/UserData.h"

namespace crownlane {

namespace {

constexpr int kBetId = 10302;
constexpr int kFirstCardId = 10310;
constexpr int kCardGameEntryId = 2080;
constexpr int kWon = 1;
// What the win text names, whatever was bet; the purse's own "+" shows the real gain.
constexpr int kJackpot = 1'000'000;
constexpr const char* kFaceDown = "ui_yabawi00";
constexpr const char* kWinningFace = "ui_yabawi01";
constexpr const char* kLosingFace = "ui_yabawi02";
constexpr float kHalfTurnSeconds = 0.15f;

TweenOptions HalfTurn(std::function<void()> then) {
    // The delay comes before the motion, so each half takes 0.15 + 0.15 = 0.3 seconds, and the
    // result text appears about 0.6 seconds after the reply.
    return {.m_Time = kHalfTurnSeconds, .m_Ease = Ease::InOutCirc, .m_Delay = kHalfTurnSeconds, .m_OnComplete = then};
}

}  // namespace

void CardGameCard::ClickBtn() { Main::m_CardGameWindow->SetSelectedCard(*this); }

void CardGameCard::Reset() {
    // A turn still under way would go on scaling the card after the reset.
    Tween::StopAll(*m_Root);
    m_CardImage->SetSprite(kFaceDown);
    m_Root->SetScale(Vec2(1));
}

void CardGameCard::ShowCard(int iSuccess) {
    m_iSuccess = iSuccess;
    Main::m_SFXManager->PlaySound("cardopen");
    // Edge on, the card is a line: there its face changes.
    Tween::ScaleTo(*m_Root, Vec2(0, 1), HalfTurn([this] { ShowEndEvent(); }));
}

void CardGameCard::ShowEndEvent() {
    m_CardImage->SetSprite(m_iSuccess == kWon ? kWinningFace : kLosingFace);
    Tween::ScaleTo(*m_Root, Vec2(1), HalfTurn([this] { TryEnd(); }));
}

void CardGameCard::TryEnd() {
    if (m_iSuccess == kWon) return ShowText(Text::CardGameWon, kJackpot);
    ShowText(Text::CardGameLost, Main::m_CardGameWindow->m_TryGold);
}

void CardGameWindow::InitGUI() {
    m_BattingGoldInput = &Find<TextInput>(kBetId);
    for (int i = 0; i < std::ssize(m_CardGameCard); ++i) {
        // Card i has the id 10310 + i, and the same i goes to the server as BattingNum.
        Node& button = FindNode(kFirstCardId + i);
        CardGameCard& card = button.Add<CardGameCard>();
        card.m_Root = button.Find("Root");
        card.m_CardImage = card.m_Root->Get<Sprite>();
        card.m_iIndex = i;
        m_CardGameCard[i] = &card;
        // The handler refers to the component on the button, not to a variable of the loop, so it
        // still works once the loop is over.
        Bind(kFirstCardId + i, [&card] { card.ClickBtn(); });
    }
}

void CardGameWindow::OpenWindow() {
    // The stage must not repeat behind the game.
    Main::m_AutoWindow->StopRepeating();
    m_BattingGoldInput->SetText("0");
    m_pSelectedCard = nullptr;
    m_CardClickEnable = true;
    FindNode(kCardGameEntryId).SetActive(false);
    for (CardGameCard* card : m_CardGameCard) card->Reset();
    Window::OpenWindow();
}

void CardGameWindow::SetSelectedCard(CardGameCard& card) {
    // The lock stays on after the reply, whatever its result; the next OpenWindow lifts it.
    if (!m_CardClickEnable) return;
    m_pSelectedCard = &card;
    Start(REQ_TryCardGame());
    m_CardClickEnable = false;
}

Routine CardGameWindow::REQ_TryCardGame() {
    const auto fillKeys = [this](RequestPacket& keys) {
        keys.Add("BattingGold", m_BattingGoldInput->Text());
        keys.Add("BattingNum", m_pSelectedCard->m_iIndex);
    };
    return Main::m_PHPServerLayer->Send("trycardgame", fillKeys);
}

void CardGameWindow::RES_TryCardGame(const ReplyPacket& reply) {
    if (reply.m_Result == kResultFailed) return ShowText("");
    if (!reply.IsOk()) return;
    reply.ForEachRow([this](const ReplyRow& row) {
        const int outcome = row.Int(1);
        const std::int64_t gold = row.Long(2);
        const std::int64_t amount = row.Long(3);
        Main::m_UserData->m_GoldController.SetValue(gold);
        // TryEnd reads m_TryGold for the losing text, so it is stored before the turn begins.
        m_TryGold = amount;
        if (m_pSelectedCard) m_pSelectedCard->ShowCard(outcome);
    });
}

}  // namespace crownlane
