/*
 * Sends one mail with an optional present of rubies. OpenWindow sets the recipient, ClickSendBtn
 * checks the inputs and starts the request, and RES_sendmail takes over the new ruby balance and
 * closes the window.
 */
#include "social/mail/ClanMessageWindow.h"

#include "base/Format.h"
#include "base/Parse.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextInput.h"
#include "frame/CommonFuctions.h"
#include "frame/Main.h"
#include "frame/ShowText.h"
#include "net/PHPServerLayer.h"
#include "net/Refusals.h"
#include "net/UserData.h"

namespace crownlane {
namespace {

enum Id { kNickName = 5631, kMessage = 5632, kRubies = 5633, kSend = 5634 };

}  // namespace

void ClanMessageWindow::InitGUI() {
    m_FriendNickNameLabel = &Find<Label>(kNickName);
    m_MessageInput = &Find<TextInput>(kMessage);
    m_RubyCntInput = &Find<TextInput>(kRubies);
    Bind(kSend, &ClanMessageWindow::ClickSendBtn);
}

// The recipient must not be null, as the name is read from it at once. If the window is already
// open, only the recipient and the name change.
void ClanMessageWindow::OpenWindow(FriendPtr recipient) {
    m_pFriendData = std::move(recipient);
    m_FriendNickNameLabel->SetText(Format("{0}", m_pFriendData->m_UserName));
    if (!m_isVisible) Window::OpenWindow();
}

void ClanMessageWindow::ClickSendBtn() {
    const std::string message = m_MessageInput->Text();
    if (message.empty() || !m_pFriendData) return;
    if (CommonFuctions::isContainBadMent(message)) return ShowText(Text::ForbiddenWord);
    const std::string typed = m_RubyCntInput->Text();
    // An empty amount means 0 rubies. Text that ParseInt rejects ends the call without a message,
    // while "-5" parses and gets the error text.
    const std::optional<int> rubies = typed.empty() ? 0 : ParseInt(typed);
    if (!rubies) return;
    if (*rubies < 0) return ShowText("ruby error");
    Start(REQ_sendmail(m_pFriendData->m_UserID, message, *rubies));
}

Routine ClanMessageWindow::REQ_sendmail(std::string friendUserID, std::string message, int presentJewelCnt) {
    return Main::m_PHPServerLayer->Send("sendmail", [friendUserID, message, presentJewelCnt](RequestPacket& keys) {
        keys.Add("FriendUserID", friendUserID);
        keys.Add("Message", message);
        keys.Add("PresentJewelCnt", presentJewelCnt);
    });
}

void ClanMessageWindow::RES_sendmail(const ReplyPacket& reply) {
    if (Refused(reply)) return;
    reply.ForEachRow([this](const ReplyRow& row) {
        const int rubies = row.Int(1);
        // The reply carries the balance, not the amount spent, so it is set and not subtracted.
        Main::m_UserData->m_JewelController.SetValue(rubies);
        ShowText(Text::MailSent);
        CloseWindow();
    });
}

}  // namespace crownlane
