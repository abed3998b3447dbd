/*
 * Lets the player replace the message on a chair. OpenWindow keeps the chair's index, ClickEditBtn
 * checks the typed text and sends both, and a reply that is not refused confirms the change, opens
 * the PvP window again and closes this one.
 */
#include "wars/pvp/ChangePvPMessageWindow.h"

#include "engine/widgets/TextInput.h"
#include "frame/CommonFuctions.h"
#include "frame/Main.h"
#include "frame/ShowText.h"
#include "net/PHPServerLayer.h"
#include "net/Refusals.h"
#include "protocol/ReplyPacket.h"
#include "protocol/RequestPacket.h"
#include "wars/pvp/PvPWindow.h"

namespace crownlane {
namespace {
constexpr int kInputId = 3831;
constexpr int kSendId = 3832;
constexpr int kCloseId = 3833;
}  // namespace

void ChangePvPMessageWindow::InitGUI() {
    Bind(kSendId, &ChangePvPMessageWindow::ClickEditBtn);
    Bind(kCloseId, &ChangePvPMessageWindow::CloseWindow);
}

void ChangePvPMessageWindow::OpenWindow(int levelSlotIndex) {
    m_LevelSlotIndex = levelSlotIndex;
    Window::OpenWindow();
}

void ChangePvPMessageWindow::ClickEditBtn() {
    const std::string message = Find<TextInput>(kInputId).Text();
    // Empty text is dropped without a word, while a forbidden one gets a notice; neither is sent
    // to the server.
    if (message.empty()) return;
    if (CommonFuctions::isContainBadMentID(message)) return ShowText(Text::ForbiddenWord);
    Start(REQ_changepvpmessage(m_LevelSlotIndex, message));
}

Routine ChangePvPMessageWindow::REQ_changepvpmessage(int levelSlotIndex, std::string message) {
    return Main::m_PHPServerLayer->Send("changepvpmessage", [levelSlotIndex, message](RequestPacket& keys) {
        keys.Add("LevelSlotIndex", levelSlotIndex).Add("Message", message);
    });
}

void ChangePvPMessageWindow::RES_changepvpmessage(const ReplyPacket& reply) {
    // A refusal returns before CloseWindow, so this window stays open for another try.
    if (Refused(reply, {{"4", Text::NotYourChair}})) return;
    ShowText(Text::GreetingChanged);
    Main::m_PvPWindow->OpenWindow();
    CloseWindow();
}

}  // namespace crownlane
