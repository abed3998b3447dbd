#pragma once

#include "social/chat/ChatChannelPanel.h"

namespace crownlane {

/// The world's open channel and its numbered sub-channels.
class NormalChatting_Window final : public ChatChannelPanel {
public:
    NormalChatting_Window();

    Routine REQ_getnormalchat() { return REQ_Poll(); }
    void RES_getnormalchat(const ReplyPacket& reply) { RES_Poll(reply); }
    Routine REQ_addnormalchat(std::string message) { return REQ_Add(std::move(message)); }
    void RES_addnormalchat(const ReplyPacket& reply) { RES_Add(reply); }

    /// The last line sent, which the town shows over the player until its position report takes it.
    std::string m_LastMyChatMessage;

protected:
    void AddSendKeys(RequestPacket& keys, const std::string& typed) const override;
    void OnNewerLine(std::int64_t time) override;
    void OnSending(const std::string& typed) override;
};

/// The player's clan's channel; a player in no clan may read it, and sends nothing.
class Clan_ClanChatting_Window final : public ChatChannelPanel {
public:
    Clan_ClanChatting_Window();

    Routine REQ_getclanchat() { return REQ_Poll(); }
    void RES_getclanchat(const ReplyPacket& reply) { RES_Poll(reply); }
    Routine REQ_addclanchat(std::string message) { return REQ_Add(std::move(message)); }
    void RES_addclanchat(const ReplyPacket& reply) { RES_Add(reply); }

protected:
    void AddPollKeys(RequestPacket& keys) const override;
    ChatData ReadRow(const ReplyRow& row) const override;
    bool MaySend(const std::string& typed) const override;
    void AddSendKeys(RequestPacket& keys, const std::string& typed) const override;
    void OnNewerLine(std::int64_t time) override;
    int EmptyText() const override;
};

/// The channel of all six worlds, on the 5-win server; sending needs 10,000 experience.
class ServerChatting_Window final : public ChatChannelPanel {
public:
    static constexpr float kSendingExp = 10'000;

    ServerChatting_Window();

    Routine REQ_getserverchat() { return REQ_Poll(); }
    void RES_getserverchat(const ReplyPacket& reply) { RES_Poll(reply); }
    Routine REQ_addserverchat(std::string message) { return REQ_Add(std::move(message)); }
    void RES_addserverchat(const ReplyPacket& reply) { RES_Add(reply); }

    /// The report of a cross-server line goes to the game server, whose reply closes the whole hub.
    Routine REQ_banchat(std::string banChatUserID);
    /// The 5-win server's own answer to a report, which the client never asks it for.
    void RES_banchat(const ReplyPacket& reply);

protected:
    ServerConnection& Connection() const override;
    bool MaySend(const std::string& typed) const override;
    void AddSendKeys(RequestPacket& keys, const std::string& typed) const override;
};

}  // namespace crownlane
