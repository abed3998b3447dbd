#pragma once

#include <array>
#include <string>

#include "frame/Window.h"

namespace crownlane {

class OptionLine;
class Toggle;
struct ReplyPacket;

/// The chat hub: the normal, clan and cross-server channels as three tabs, opened from the lobby or a battle.
class ChatWindow final : public Window {
public:
    enum Tab { kNormalTab, kClanTab, kServerTab, kTabCount };

    ChatWindow() : Window("ChatWindow") {}

    void InitGUI() override;
    /// Always on the normal tab.
    void OpenWindow() override;
    void CloseWindow() override;

    void ClickNormalChat();
    void ClickClanChat();
    void ClickServerChat();
    /// Whether a panel scrolls to its newest line once lines arrive; not kept on the device.
    bool IsAutoScrollOn() const;

    Routine REQ_banchat(std::string banChatUserID);
    /// "1" shows the thanks once a row, and closes the hub.
    void RES_banchat(const ReplyPacket& reply);

private:
    void ShowTab(Tab tab);

    std::array<Toggle*, kTabCount> m_TabToggles{};
    OptionLine* m_AutoScrollToggle = nullptr;
};

}  // namespace crownlane
