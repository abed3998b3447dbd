#pragma once

#include "frame/Window.h"

namespace crownlane {

class Label;
class TextInput;

/// Takes an account id typed by hand, and remembers it.
class UDIDLoginWindow : public Window {
public:
    UDIDLoginWindow() : Window("UDIDLoginWindow") {}

    void InitGUI() override;
    void OpenWindow() override;
    void ClickOK();

private:
    TextInput* m_NameInput = nullptr;
    Label* m_CurDeviceUDIDLabel = nullptr;
};

}  // namespace crownlane
