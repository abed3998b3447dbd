#pragma once

#include <string>

#include "frame/Window.h"

namespace crownlane {

class TextInput;
struct ReplyPacket;

/// Takes the greeting that other players read on the player's row. It opens without the current greeting.
class ChangeFriendMessageWindow : public Window {
public:
    ChangeFriendMessageWindow() : Window("ChangeFriendMessageWindow") {}

    void InitGUI() override;
    /// An empty text sends nothing; one with a word of the names list is refused here.
    void ClickEditBtn();

    Routine REQ_changefriendmessage(std::string greeting);
    /// Keeps the greeting as the server stored it, which is what others see.
    void RES_changefriendmessage(const ReplyPacket& reply);

private:
    TextInput* m_Input = nullptr;
};

}  // namespace crownlane
