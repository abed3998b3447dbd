/*
 * Ties the rename button to a coroutine that sends the name and to a reply handler that applies
 * the outcome.
 */
#pragma once

#include <string>

#include "frame/Window.h"

namespace crownlane {

class TextInput;
struct ReplyPacket;

/// Renames the account for rubies.
class ChangeNickName : public Window {
public:
    ChangeNickName() : Window("ChangeNickName") {}

    void InitGUI() override;
    void ClickOK();
    Routine REQ_ChangeNickName(std::string name);
    void RES_ChangeNickName(const ReplyPacket& reply);

private:
    Routine SendChangeNickName(std::string name);

    TextInput* m_NameInput = nullptr;
    // True from an accepted click until the request is over.
    bool m_isSendMessage = false;
};

}  // namespace crownlane
