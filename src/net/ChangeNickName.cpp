/*
 * Lets the player buy a new nickname. ClickOK turns away what can be judged on the client, then
 * SendChangeNickName waits for the request while a flag blocks further clicks. The reply handler
 * stores the new name and balance and closes the window.
 */
#include "net/ChangeNickName.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextInput.h"
#include "frame/CommonFuctions.h"
#include "frame/Main.h"
#include "frame/ShowText.h"
#include "frame/gui/UI_IDManager.h"
#include "net/PHPServerLayer.h"
#include "net/Refusals.h"
#include "tables/data/AccountRules.h"

namespace crownlane {

namespace {

constexpr int kNameInputId = 8251;
/// In the options window.
constexpr int kOpenButtonId = 8254;
constexpr int kPriceId = 31100;
constexpr int kOKId = 8252;

}  // namespace

void ChangeNickName::InitGUI() {
    m_NameInput = &Find<TextInput>(kNameInputId);
    m_NameInput->EnableWhileFilled(Find<Button>(kOKId));
    Find<Label>(kPriceId).SetText(Format("{0:N0}", kRenamePrice));
    Handle("ClickOK", [this] { ClickOK(); });
    // The button lies outside this window, so its event is routed to this node by name.
    UI_IDManager::SetButtonEvent(kOpenButtonId, GetNode(), "OpenWindow");
}

void ChangeNickName::ClickOK() {
    const std::string name = m_NameInput->Text();
    if (m_isSendMessage || name.empty()) return;
    // The price is only compared with the balance here; the reply brings the balance that is left.
    if (!Main::m_UserData->m_JewelController.isEnoughValue(kRenamePrice)) return ShowText(Text::NotEnoughRubies);
    if (CommonFuctions::isContainBadMentID(name)) return ShowText(Text::ForbiddenWord);
    m_isSendMessage = true;
    Start(SendChangeNickName(name));
}

Routine ChangeNickName::SendChangeNickName(std::string name) {
    co_await REQ_ChangeNickName(name);
    // Cleared once the request is over, whether or not the name was accepted, so that the player
    // can try another.
    m_isSendMessage = false;
}

// The lambda keeps its own copy of the name, because this function's parameter is gone once the
// routine has been returned.
Routine ChangeNickName::REQ_ChangeNickName(std::string name) {
    return Main::m_PHPServerLayer->Send("changenickname", [name](RequestPacket& keys) { keys.Add("NickName", name); });
}

void ChangeNickName::RES_ChangeNickName(const ReplyPacket& reply) {
    // A refusal leaves the window open and the old name and balance in place.
    if (Refused(reply, {{"2", Text::NicknameTaken}}, kFailWord)) return;
    const ReplyRow row = reply.Row();
    UserData& data = *Main::m_UserData;
    data.m_JewelController.SetValue(row.Int(2));
    data.SetUserNickName(row.Text(1));
    data.m_OnProfileChanged();
    ShowText(Text::NicknameChanged);
    CloseWindow();
}

}  // namespace crownlane
