#pragma once

#include <string>

#include "frame/Window.h"

namespace crownlane {

class TextInput;
struct ReplyPacket;

/// Trades the event's code for rubies, once for each account.
class EventCodeWindow : public Window {
public:
    EventCodeWindow() : Window("EventCodeWindow") {}

    void InitGUI() override;
    /// While the rubies are not taken, it offers the page that tells the code.
    void CloseWindow() override;
    void ClickOK();

    Routine REQ_geteventruby(std::string code);
    void RES_geteventruby(const ReplyPacket& reply);

private:
    Routine SendCode(std::string code);

    TextInput* m_NameInput = nullptr;
    bool m_isSendMessage = false;
};

}  // namespace crownlane
