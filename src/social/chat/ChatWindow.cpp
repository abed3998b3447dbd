/*
 * Runs the chat hub as a switch between three channel panels, of which ShowTab opens one after
 * closing the others. The panels are separate objects reached through Main, so closing the hub has
 * to close them too. The hub also sends reports of chat senders and handles the reply, and holds
 * the auto-scroll setting.
 */
#include "social/chat/ChatWindow.h"

#include "engine/widgets/Toggle.h"
#include "frame/Main.h"
#include "frame/OptionLine.h"
#include "frame/ShowText.h"
#include "frame/Text.h"
#include "net/PHPServerLayer.h"
#include "net/Refusals.h"
#include "social/chat/ChatChannels.h"

namespace crownlane {
namespace {

constexpr int kCloseId = 8401;
constexpr int kAutoScrollId = 8402;
constexpr int kFirstTabId = 8410;

}  // namespace

void ChatWindow::InitGUI() {
    // Tab values double as offsets from kFirstTabId, so the toggles are 8410 to 8412. Reordering
    // the enum changes which id each tab uses.
    for (int tab = 0; tab < kTabCount; ++tab) m_TabToggles[tab] = &Find<Toggle>(kFirstTabId + tab);
    Bind(kCloseId, &ChatWindow::CloseWindow);
    Bind(kFirstTabId + kNormalTab, &ChatWindow::ClickNormalChat);
    Bind(kFirstTabId + kClanTab, &ChatWindow::ClickClanChat);
    Bind(kFirstTabId + kServerTab, &ChatWindow::ClickServerChat);
    m_AutoScrollToggle = &FindNode(kAutoScrollId).Add<OptionLine>();
    m_AutoScrollToggle->SetIntValue(1);
}

void ChatWindow::OpenWindow() {
    ShowTab(kNormalTab);
    Window::OpenWindow();
}

void ChatWindow::CloseWindow() {
    // Closes all three panels, so the caller need not know which tab was open.
    Main::m_NormalChatting_Window->CloseWindow();
    Main::m_Clan_ClanChatting_Window->CloseWindow();
    Main::m_ServerChatting_Window->CloseWindow();
    Window::CloseWindow();
}

void ChatWindow::ClickNormalChat() { ShowTab(kNormalTab); }
void ChatWindow::ClickClanChat() { ShowTab(kClanTab); }
void ChatWindow::ClickServerChat() { ShowTab(kServerTab); }

// Answers false until InitGUI has created the toggle.
bool ChatWindow::IsAutoScrollOn() const { return m_AutoScrollToggle && m_AutoScrollToggle->m_isEnable; }

void ChatWindow::ShowTab(Tab tab) {
    // The order must match the Tab enum, since the tab value indexes both this array and
    // m_TabToggles.
    const std::array<ChatChannelPanel*, kTabCount> panels{
        Main::m_NormalChatting_Window, Main::m_Clan_ClanChatting_Window, Main::m_ServerChatting_Window};
    for (int other = 0; other < kTabCount; ++other) {
        if (other != tab) panels[other]->CloseWindow();
        m_TabToggles[other]->SetOn(other == tab);
    }
    panels[tab]->OpenWindow();
}

Routine ChatWindow::REQ_banchat(std::string banChatUserID) {
    return Main::m_PHPServerLayer->Send("banchat",
                                        [banChatUserID](RequestPacket& keys) { keys.Add("BanUserID", banChatUserID); });
}

void ChatWindow::RES_banchat(const ReplyPacket& reply) {
    if (Refused(reply, {{"2", Text::AlreadyDoneToday}})) return;
    bool any = false;
    reply.ForEachRow([&any](const ReplyRow&) {
        ShowText(Text::ChatReported);
        any = true;
    });
    // A reply that is not refused but has no rows leaves the hub open.
    if (any) CloseWindow();
}

}  // namespace crownlane
