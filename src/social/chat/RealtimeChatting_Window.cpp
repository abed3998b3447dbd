/*
 * Shows new chat lines one at a time in a small panel that hides itself after a few seconds.
 * ShowStart arms it; from then on Update runs one countdown for hiding the line and another for
 * polling, which alternates between the normal and the clan channel. Replies go through SetMessage
 * and OpenWindow and raise the last-seen time that the next poll sends.
 */
#include "social/chat/RealtimeChatting_Window.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Time.h"
#include "frame/Main.h"
#include "frame/OptionWindow.h"
#include "lobby/hub/LobbyWindowManager.h"
#include "net/ClanData.h"
#include "net/PHPServerLayer.h"
#include "net/Refusals.h"
#include "net/UserData.h"
#include "social/chat/ChatChannels.h"
#include "social/chat/ClanChatLine.h"

namespace crownlane {
namespace {

constexpr int kLineId = 8851;

}  // namespace

void RealtimeChatting_Window::Awake() {
    GuiComponent::Awake();
    m_MainPanel->SetActive(false);
}

void RealtimeChatting_Window::InitGUI() { m_CurChatLine = &FindNode(kLineId).Add<ClanChatLine>(); }

void RealtimeChatting_Window::ShowStart() {
    // The exchange returns the old flag, so just the first call gets through.
    if (!std::exchange(m_chatinitonce, false)) return;
    m_bUpdateEnable = true;
    // Starting both times at the present keeps earlier chat out of the ticker; a server time of
    // 1000.7 gives 1000.
    m_LastNorMessageTime = m_LastClanMessageTime = static_cast<std::int64_t>(std::floor(Main::m_ServerTime));
}

void RealtimeChatting_Window::Update() {
    // While this returns early, neither countdown moves.
    if (!m_bUpdateEnable || !Main::m_OptionWindow->GetOptionOnOffState(OptionTypeIndex::RealTimeChat)) return;
    const float frame = GetTime().m_RealDelta;
    if ((m_MessageShowTime -= frame) < 0 && m_isVisible) CloseWindow();
    if ((m_ChatUpdateLeftTime -= frame) >= 0) return;
    m_ChatUpdateLeftTime = m_ChatUpdateTime;
    // The exchange yields the value before the flip: the first poll sees false and asks the normal
    // channel, the second sees true and takes the clan's turn.
    const bool clanTurn = std::exchange(m_ChatToggle, !m_ChatToggle);
    // A player without a clan falls through to the else branch, so the normal channel is polled on
    // both turns. For a clan member whose clan panel is open, the turn passes without a request.
    if (clanTurn && Main::m_UserData->m_UserInfo.m_MyClanIndex != kNoClan) {
        if (!Main::m_Clan_ClanChatting_Window->m_isVisible) Start(REQ_getclanchat2());
    } else if (!Main::m_NormalChatting_Window->m_isVisible) {
        Start(REQ_getnormalchat2());
    }
}

void RealtimeChatting_Window::SetMessage(const ChatData& line) {
    // Each new line restarts the full 3 seconds, even if one is already showing.
    m_MessageShowTime = kShowSeconds;
    m_CurChatLine->SetData(line);
}

void RealtimeChatting_Window::OpenWindow() {
    m_MainPanel->SetActive(true);
    m_isVisible = true;
}

void RealtimeChatting_Window::CloseWindow() {
    m_MainPanel->SetActive(false);
    m_isVisible = false;
}

Routine RealtimeChatting_Window::REQ_getnormalchat2() {
    return Main::m_PHPServerLayer->Send(
        "getnormalchat2",
        [this](RequestPacket& keys) {
            // Takes the sub-channel chosen in the normal panel, so the ticker follows that choice.
            keys.Add("LastMessageTime", m_LastNorMessageTime).Add("Channel", Main::m_NormalChatting_Window->m_Channel);
        },
        kSilent);
}

void RealtimeChatting_Window::RES_getnormalchat2(const ReplyPacket& reply) {
    if (Refused(reply)) return;
    std::vector<std::pair<ChatData, int>> rows;
    reply.ForEachRow([&rows](const ReplyRow& row) {
        rows.emplace_back(ChatData{.m_UserID = row.Text(0), .m_CreateTime = row.Long(1), .m_Message = row.Text(2)},
                          row.Int(3));
    });
    // From the last row to the first, so that the newest stays shown.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        // Overwritten by each row in turn, so the value of the reply's first row is the one that
        // remains.
        Main::m_UserData->m_isEventTime = row->second;
        Main::m_LobbyWindowManager->UpdateEventTime();
        SetMessage(row->first);
        OpenWindow();
        m_LastNorMessageTime = std::max(m_LastNorMessageTime, row->first.m_CreateTime);
    }
    // Counts the period from this reply: a poll answered after 2 seconds is followed by the next
    // one 32 seconds after it was sent. Clan replies leave the countdown running from the poll.
    m_ChatUpdateLeftTime = m_ChatUpdateTime;
}

Routine RealtimeChatting_Window::REQ_getclanchat2() {
    return Main::m_PHPServerLayer->Send(
        "getclanchat2",
        [this](RequestPacket& keys) {
            keys.Add("ClanIndex", Main::m_UserData->m_UserInfo.m_MyClanIndex)
                .Add("LastMessageTime", m_LastClanMessageTime);
        },
        kSilent);
}

void RealtimeChatting_Window::RES_getclanchat2(const ReplyPacket& reply) {
    if (Refused(reply)) return;
    // Rows are shown in reply order, so the last one stays visible. The maximum below makes the
    // stored time independent of that order.
    reply.ForEachRow([this](const ReplyRow& row) {
        const ChatData line{.m_ClanIndex = row.Int(0), .m_CreateTime = row.Long(1), .m_Message = row.Text(2)};
        SetMessage(line);
        OpenWindow();
        m_LastClanMessageTime = std::max(m_LastClanMessageTime, line.m_CreateTime);
    });
}

}  // namespace crownlane
