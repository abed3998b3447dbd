#pragma once

#include <string>

#include "frame/Window.h"

namespace crownlane {

class TextInput;
struct ReplyPacket;

/// Names a new account. It stays open until the server has accepted a name.
class CreateNickName : public Window {
public:
    CreateNickName() : Window("CreateNickName") {}

    void InitGUI() override;
    void ClickOK();
    void RES_CreateName(const ReplyPacket& reply);
    /// Ends a moment after the name was accepted.
    Routine courtnCreateNickName();

    bool m_CreateNameComplete = false;

private:
    Routine SendCreateNickName(std::string nickName, std::string recomCode);

    TextInput* m_NameInput = nullptr;
    TextInput* m_RecommandNameInput = nullptr;
    bool m_isSendMessage = false;
};

}  // namespace crownlane
