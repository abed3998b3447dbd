/*
 * Supplies what differs between the normal, clan and cross-server chat tabs: command names,
 * request keys, send checks, row layout and empty text. Each class hands a Setup to
 * ChatChannelPanel and overrides the hooks that the base declares, while polling and sending
 * themselves stay in the base. The normal and clan tabs also pass the newest line time on to the
 * ticker, which sends it with its own polls. Windows and user data are reached through pointers in
 * Main, which must be set before a hook runs.
 */
#include "social/chat/ChatChannels.h"

#include <algorithm>

#include "frame/CommonFuctions.h"
#include "frame/ErrorList.h"
#include "frame/Main.h"
#include "frame/ShowText.h"
#include "frame/Text.h"
#include "net/ClanData.h"
#include "net/PHPServerLayer.h"
#include "net/Refusals.h"
#include "net/UserData.h"
#include "protocol/ReplyPacket.h"
#include "social/chat/ChatWindow.h"
#include "social/chat/RealtimeChatting_Window.h"

namespace crownlane {
namespace {

const UserInfo& Me() { return Main::m_UserData->m_UserInfo; }

}  // namespace

NormalChatting_Window::NormalChatting_Window()
    : ChatChannelPanel({.m_Base = 8800,
                        .m_PollCommand = "getnormalchat",
                        .m_AddCommand = "addnormalchat",
                        .m_HasChannels = true,
                        .m_RestartCountdownOnReply = true,
                        .m_BanButton = "Ban"}) {}

// Keeps the bare typed text, without the nickname and channel number that AddSendKeys formats into
// the sent message.
void NormalChatting_Window::OnSending(const std::string& typed) { m_LastMyChatMessage = typed; }

void NormalChatting_Window::AddSendKeys(RequestPacket& keys, const std::string& typed) const {
    // The sender's name is part of the message text itself, as reply rows have no separate name
    // column. Channel 0 leaves the number out; channel 3 passes 3 to the format before the
    // nickname.
    const std::string message = m_Channel == 0 ? FormatText(Text::ChatLine, Me().m_NickName, typed)
                                               : FormatText(Text::ChannelChatLine, m_Channel, Me().m_NickName, typed);
    keys.Add("Channel", m_Channel).Add("Message", message);
}

void NormalChatting_Window::OnNewerLine(std::int64_t time) {
    auto& ticker = *Main::m_RealtimeChatting_Window;
    // The maximum keeps the ticker's time from going back: at 1000, a line of 990 changes nothing,
    // while one of 1020 makes the next ticker poll send 1020.
    ticker.m_LastNorMessageTime = std::max(ticker.m_LastNorMessageTime, time);
}

// The ban button is left out because clan rows carry no sender id, so there would be nobody to
// report.
Clan_ClanChatting_Window::Clan_ClanChatting_Window()
    : ChatChannelPanel({.m_Base = 5800,
                        .m_PollCommand = "getclanchat",
                        .m_AddCommand = "addclanchat",
                        .m_HasChannels = false,
                        .m_RestartCountdownOnReply = false,
                        .m_BanButton = ""}) {}

void Clan_ClanChatting_Window::AddPollKeys(RequestPacket& keys) const {
    // The clan index is read at each call, so a poll after a change of clan asks for the new one.
    keys.Add("ClanIndex", Me().m_MyClanIndex).Add("LastMessageTime", m_LastMessageTime);
}

ChatData Clan_ClanChatting_Window::ReadRow(const ReplyRow& row) const {
    // Column 0 is the clan index here, not a user id. m_UserID stays empty, which makes
    // ClanChatLine::AskBan return early.
    return {.m_ClanIndex = row.Int(0), .m_CreateTime = row.Long(1), .m_Message = row.Text(2)};
}

bool Clan_ClanChatting_Window::MaySend(const std::string&) const { return Me().m_MyClanIndex != kNoClan; }

void Clan_ClanChatting_Window::AddSendKeys(RequestPacket& keys, const std::string& typed) const {
    keys.Add("Message", FormatText(Text::ClanChatLine, Me().m_NickName, typed)).Add("ClanIndex", Me().m_MyClanIndex);
}

int Clan_ClanChatting_Window::EmptyText() const {
    constexpr int kJoinAClanText = 25211;
    // Tells a player without a clan apart from a clan whose list is empty.
    return Me().m_MyClanIndex == kNoClan ? kJoinAClanText : ChatChannelPanel::EmptyText();
}

void Clan_ClanChatting_Window::OnNewerLine(std::int64_t time) {
    auto& ticker = *Main::m_RealtimeChatting_Window;
    ticker.m_LastClanMessageTime = std::max(ticker.m_LastClanMessageTime, time);
}

ServerChatting_Window::ServerChatting_Window()
    : ChatChannelPanel({.m_Base = 13300,
                        .m_PollCommand = "getserverchat",
                        .m_AddCommand = "addserverchat",
                        .m_HasChannels = true,
                        .m_RestartCountdownOnReply = true,
                        .m_BanButton = "ServerBan"}) {}

ServerConnection& ServerChatting_Window::Connection() const { return *Main::m_PHPServer5WinBattle; }

bool ServerChatting_Window::MaySend(const std::string&) const {
    // The limit is inclusive: 10,000 experience may send, 9,999 gets the locked text.
    if (Me().m_Exp >= kSendingExp) return true;
    ShowText(Text::ServerChatLocked);
    return false;
}

void ServerChatting_Window::AddSendKeys(RequestPacket& keys, const std::string& typed) const {
    // The world's name goes into the text because readers of this channel come from several
    // worlds.
    const std::string server = CommonFuctions::GetServerName(Main::m_UserData->m_SelectedServerIndex);
    const std::string message =
        m_Channel == 0 ? FormatText(Text::ServerChatLine, server, Me().m_NickName, typed)
                       : FormatText(Text::ServerChannelChatLine, server, m_Channel, Me().m_NickName, typed);
    keys.Add("Channel", m_Channel).Add("Message", message);
}

Routine ServerChatting_Window::REQ_banchat(std::string banChatUserID) {
    // Builds the request through the hub, so it goes out on m_PHPServerLayer and not on this
    // panel's Connection().
    return Main::m_ChatWindow->REQ_banchat(std::move(banChatUserID));
}

void ServerChatting_Window::RES_banchat(const ReplyPacket& reply) {
    if (Refused(reply, {{"2", Text::ReportLimit}})) return;
    reply.ForEachRow([](const ReplyRow&) { ShowText(Text::ChatReported); });
    // Closes this panel alone, and does so even when the reply has no rows;
    // ChatWindow::RES_banchat needs at least one.
    CloseWindow();
}

}  // namespace crownlane
