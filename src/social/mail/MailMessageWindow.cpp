/*
 * Shows one letter and claims it through MailBoxWindow, using the copy that OpenWindow keeps.
 */
#include "social/mail/MailMessageWindow.h"

#include "base/Format.h"
#include "engine/widgets/Label.h"
#include "frame/Main.h"
#include "social/mail/MailBoxWindow.h"

namespace crownlane {

namespace {

constexpr int kSenderId = 3251;
constexpr int kMessageId = 3252;
constexpr int kPresentId = 3253;

}  // namespace

void MailMessageWindow::InitGUI() {
    Handle("ClickDeleteBtn", [this] { ClickDeleteBtn(); });
}

void MailMessageWindow::OpenWindow(const MailBoxData& mail) {
    m_MailBoxData = mail;
    Find<Label>(kSenderId).SetText(mail.SenderName());
    Find<Label>(kMessageId).SetText(mail.ShownMessage());
    Find<Label>(kPresentId).SetText(Format("{0}", mail.m_Value));
    Window::OpenWindow();
}

void MailMessageWindow::ClickDeleteBtn() {
    // The window closes without waiting for the reply; the letter leaves the mail box when
    // RES_GetMailBoxReward removes it.
    Main::m_MailBoxWindow->ClickGetRewardBtn(m_MailBoxData);
    CloseWindow();
}

}  // namespace crownlane
