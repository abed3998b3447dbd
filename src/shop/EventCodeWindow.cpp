/*
 * Checks the typed code against the one in the settings and, if they match, asks the server for
 * the rubies. ClickOK starts SendCode, which clears m_isSendMessage once the request is over.
 * RES_geteventruby takes the new balance, marks the event as claimed and closes the window.
 */
#include "shop/EventCodeWindow.h"

#include "base/Settings.h"
#include "engine/widgets/TextInput.h"
#include "frame/ErrorList.h"
#include "frame/Main.h"
#include "frame/MessageBoxManager.h"
#include "frame/ShowText.h"
#include "lobby/hub/LobbyWindowManager.h"
#include "net/PHPServerLayer.h"
#include "net/Refusals.h"
#include "net/UserData.h"

namespace crownlane {

namespace {

constexpr int kCodeInputId = 8271;

}  // namespace

void EventCodeWindow::InitGUI() {
    m_NameInput = &Find<TextInput>(kCodeInputId);
    Handle("ClickOK", [this] { ClickOK(); });
}

void EventCodeWindow::CloseWindow() {
    // Without a page to open, the question would offer a Yes that does nothing.
    if (m_isVisible && Main::m_UserData->m_FaceBookRubyEventState == 0 && !Main::m_Settings->m_SocialPage.empty()) {
        Main::m_MessageBoxManager->Add_Message(GameMessageType::GoFaceBook,
                                               ErrorList::GetErrorText(Text::AskVisitEventPage));
    }
    Window::CloseWindow();
}

void EventCodeWindow::ClickOK() {
    // A second press while the request runs would send the code twice.
    if (m_isSendMessage) return;
    const std::string code = m_NameInput->Text();
    if (code != Main::m_Settings->m_EventCode) return ShowText(Text::WrongEventCode);
    m_isSendMessage = true;
    Start(SendCode(code));
}

// The code is taken by value: the coroutine then keeps its own copy across the wait, when the
// caller's string may be gone.
Routine EventCodeWindow::SendCode(std::string code) {
    co_await REQ_geteventruby(code);
    m_isSendMessage = false;
}

Routine EventCodeWindow::REQ_geteventruby(std::string code) {
    return Main::m_PHPServerLayer->Send("geteventruby", [code](RequestPacket& keys) { keys.Add("Code", code); });
}

void EventCodeWindow::RES_geteventruby(const ReplyPacket& reply) {
    if (Refused(reply, {{"4", Text::AlreadyClaimed}}, kFailWord)) return;
    UserData& data = *Main::m_UserData;
    data.m_JewelController.SetValue(reply.Row().Int(1));
    // Set before CloseWindow below, which would otherwise still ask the player to visit the
    // event's page.
    data.m_FaceBookRubyEventState = 1;
    Main::m_LobbyWindowManager->ShowFaceBookRubyEventBtn(data.m_FaceBookRubyEventState);
    Main::m_LobbyWindowManager->UpdateUserInfo();
    ShowText(Text::EventRewardClaimed);
    CloseWindow();
}

}  // namespace crownlane
