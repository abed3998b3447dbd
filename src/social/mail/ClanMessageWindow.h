#pragma once

#include <string>

#include "frame/Window.h"
#include "net/FriendData.h"

namespace crownlane {

class Label;
class TextInput;
struct ReplyPacket;

/// A mail to a friend or a clan mate, with rubies as a present. The two inputs keep what was typed last.
class ClanMessageWindow : public Window {
public:
    ClanMessageWindow() : Window("ClanMessageWindow") {}

    void InitGUI() override;
    void OpenWindow(FriendPtr recipient);
    /// Sends nothing for an empty message, a bad word, or an amount that is negative or no whole number. The balance
    /// is the server's to check.
    void ClickSendBtn();

    Routine REQ_sendmail(std::string friendUserID, std::string message, int presentJewelCnt);
    void RES_sendmail(const ReplyPacket& reply);

private:
    using Window::OpenWindow;

    Label* m_FriendNickNameLabel = nullptr;
    TextInput* m_MessageInput = nullptr;
    TextInput* m_RubyCntInput = nullptr;
    FriendPtr m_pFriendData;
};

}  // namespace crownlane
