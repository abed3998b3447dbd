/*
 * Sends a new greeting to the server and, once it is accepted, updates the player's data and the
 * friend list. The text is checked locally first, so an empty or forbidden greeting costs no
 * request.
 */
#include "social/friends/ChangeFriendMessageWindow.h"

#include "engine/widgets/TextInput.h"
#include "frame/CommonFuctions.h"
#include "frame/Main.h"
#include "frame/ShowText.h"
#include "net/PHPServerLayer.h"
#include "net/Refusals.h"
#include "net/UserData.h"
#include "social/friends/FriendListWindow.h"

namespace crownlane {
namespace {

enum Id { kInput = 2221, kConfirm = 2222 };

}  // namespace

void ChangeFriendMessageWindow::InitGUI() {
    m_Input = &Find<TextInput>(kInput);
    Bind(kConfirm, &ChangeFriendMessageWindow::ClickEditBtn);
}

void ChangeFriendMessageWindow::ClickEditBtn() {
    const std::string greeting = m_Input->Text();
    if (greeting.empty()) return;
    if (CommonFuctions::isContainBadMentID(greeting)) return ShowText(Text::ForbiddenWord);
    Start(REQ_changefriendmessage(greeting));
}

Routine ChangeFriendMessageWindow::REQ_changefriendmessage(std::string greeting) {
    return Main::m_PHPServerLayer->Send("changefriendmessage",
                                        [greeting](RequestPacket& keys) { keys.Add("Message", greeting); });
}

void ChangeFriendMessageWindow::RES_changefriendmessage(const ReplyPacket& reply) {
    // A refusal leaves the window open with the typed text still there to correct.
    if (Refused(reply)) return;
    reply.ForEachRow([this](const ReplyRow& row) {
        // Must be set before UpdateWindow, because FriendListWindow::OwnRecord copies the greeting
        // from here into the player's own row.
        Main::m_UserData->m_UserInfo.m_FriendMessage = row.Text(1);
        ShowText(Text::GreetingChanged);
        Main::m_FriendListWindow->UpdateWindow();
        CloseWindow();
    });
}

}  // namespace crownlane
