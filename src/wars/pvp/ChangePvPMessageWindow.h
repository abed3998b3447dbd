#pragma once

#include "frame/Window.h"

namespace crownlane {

struct ReplyPacket;

/// Writes the message that stands on the player's chair.
class ChangePvPMessageWindow : public Window {
public:
    ChangePvPMessageWindow() : Window("ChangePvPMessageWindow") {}

    void InitGUI() override;
    void OpenWindow(int levelSlotIndex);
    void ClickEditBtn();

    Routine REQ_changepvpmessage(int levelSlotIndex, std::string message);
    void RES_changepvpmessage(const ReplyPacket& reply);

    int m_LevelSlotIndex = 0;

private:
    using Window::OpenWindow;
};

}  // namespace crownlane
