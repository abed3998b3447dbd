/*
 * Asks a new account for its name and lets a waiting coroutine go on once the server has accepted
 * one. ClickOK checks the name and starts the request, RES_CreateName stores the result and sets
 * m_CreateNameComplete, and courtnCreateNickName polls that flag.
 */
#include "net/CreateNickName.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/TextInput.h"
#include "frame/CommonFuctions.h"
#include "frame/Main.h"
#include "frame/ShowText.h"
#include "frame/gui/UI_IDManager.h"
#include "net/PHPServerLayer.h"
#include "net/Refusals.h"

namespace crownlane {

namespace {

constexpr int kNameInputId = 8201;
constexpr int kRecommenderInputId = 8204;
constexpr int kOKId = 8203;
constexpr float kPollSeconds = 0.1f;
constexpr float kPauseSeconds = 0.5f;

}  // namespace

void CreateNickName::InitGUI() {
    m_NameInput = &Find<TextInput>(kNameInputId);
    m_RecommandNameInput = &Find<TextInput>(kRecommenderInputId);
    m_NameInput->EnableWhileFilled(Find<Button>(kOKId));
    Handle("ClickOK", [this] { ClickOK(); });
}

void CreateNickName::ClickOK() {
    const std::string name = m_NameInput->Text();
    if (m_isSendMessage || name.empty()) return;
    // Only the nickname is checked. The recommender's text is sent as typed and may be empty.
    if (CommonFuctions::isContainBadMentID(name)) return ShowText(Text::ForbiddenWord);
    m_isSendMessage = true;
    Start(SendCreateNickName(name, m_RecommandNameInput->Text()));
}

Routine CreateNickName::SendCreateNickName(std::string nickName, std::string recomCode) {
    co_await Main::m_PHPServerLayer->REQ_CreateNickName(nickName, recomCode);
    // A refused name must not lock the button, so this is cleared after either outcome.
    m_isSendMessage = false;
}

void CreateNickName::RES_CreateName(const ReplyPacket& reply) {
    // A refusal returns before the completion flag is set, so the window stays open and the
    // waiting coroutine keeps polling.
    if (Refused(reply, {{"2", Text::NicknameTaken}, {"6", Text::NicknameRefused}}, kFailWord)) return;
    Main::m_UserData->SetUserNickName(reply.Row().Text(1));
    CloseWindow();
    m_CreateNameComplete = true;
}

Routine CreateNickName::courtnCreateNickName() {
    while (!m_CreateNameComplete) co_await Seconds(kPollSeconds);
    // Polling adds up to about a tenth of a second to this pause, so the wait ends roughly 0.5 to
    // 0.6 seconds after acceptance.
    co_await Seconds(kPauseSeconds);
    co_await NextFrame();
}

}  // namespace crownlane
