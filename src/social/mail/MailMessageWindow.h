#pragma once

#include "frame/Window.h"
#include "social/mail/MailBoxData.h"

namespace crownlane {

/// Shows a letter and its present.
class MailMessageWindow : public Window {
public:
    MailMessageWindow() : Window("MailMessageWindow") {}

    void InitGUI() override;
    void OpenWindow(const MailBoxData& mail);
    /// Claims the present, which also deletes the letter.
    void ClickDeleteBtn();

private:
    using Window::OpenWindow;

    MailBoxData m_MailBoxData;
};

}  // namespace crownlane
