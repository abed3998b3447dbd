#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "social/chat/ChatData.h"

namespace crownlane {

class Label;

/// One chat line: in a channel panel's list, and the lobby's ticker.
class ClanChatLine : public Component {
public:
    void SetData(const ChatData& line);
    /// Reports the sender of a normal-channel line.
    void ClickBanBtn();
    /// Reports the sender of a cross-server line.
    void ClickServerBanBtn();

    /// The text as the option `ChatColor` wants it: colour tags of six hex digits are taken out when it is off.
    static std::string ShownMessage(const std::string& message, bool colours);

private:
    void Awake() override;
    void AskBan(bool crossServer) const;

    Label* m_MessageLabel = nullptr;
    ChatData m_Line;
};

}  // namespace crownlane
