/*
 * Draws one chat line and lets the player report its sender. SetData keeps a copy of the line, so
 * a later button click still knows the sender and the text, and both buttons end in AskBan.
 */
#include "social/chat/ClanChatLine.h"

#include <regex>

#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "frame/ErrorList.h"
#include "frame/GameMessageType.h"
#include "frame/Main.h"
#include "frame/MessageBoxManager.h"
#include "frame/OptionWindow.h"
#include "frame/Text.h"

namespace crownlane {

void ClanChatLine::Awake() {
    m_MessageLabel = GetNode().Find("Message")->Get<Label>();
    Handle("ClickBanBtn", [this] { ClickBanBtn(); });
    Handle("ClickServerBanBtn", [this] { ClickServerBanBtn(); });
}

void ClanChatLine::SetData(const ChatData& line) {
    m_Line = line;
    const bool colours = Main::m_OptionWindow->GetOptionOnOffState(OptionTypeIndex::ChatColor);
    m_MessageLabel->SetText(ShownMessage(line.m_Message, colours));
}

std::string ClanChatLine::ShownMessage(const std::string& message, bool colours) {
    // Case is ignored and exactly six digits are needed: "[FF0000]Hi" becomes "Hi", while
    // "[fff]Hi" stays as it is. Being static, the pattern is built once.
    static const std::regex kColourTag(R"(\[[0-9a-f]{6}\])", std::regex::icase);
    return colours ? message : std::regex_replace(message, kColourTag, "");
}

void ClanChatLine::ClickBanBtn() { AskBan(false); }

void ClanChatLine::ClickServerBanBtn() { AskBan(true); }

void ClanChatLine::AskBan(bool crossServer) const {
    // Clan lines have an empty id and notices have "-1", so neither opens a box.
    if (m_Line.m_UserID.empty() || m_Line.m_UserID == ChatData::kNoticeSender) return;
    MessageBoxManager& boxes = *Main::m_MessageBoxManager;
    // The id is stored on the shared manager before the question is added; asking about another
    // line overwrites it.
    boxes.m_BanChatUserID = m_Line.m_UserID;
    boxes.Add_Message(crossServer ? GameMessageType::ServerBanChat : GameMessageType::BanChat,
                      FormatText(Text::AskReportChat, m_Line.m_Message));
}

}  // namespace crownlane
