/*
 * Drives one chat panel, set up by m_Setup with its node ids, commands and options. While visible
 * it polls on a countdown, sending the time of the newest line it knows. Replies pass through
 * m_ChatList, the latest batch, which UpdateWindow appends to m_Lines, the lines the list draws.
 * Notices take the same path without the server. A sent message isn't added locally: its reply
 * starts a poll that fetches it.
 */
#include "social/chat/ChatChannelPanel.h"

#include <cmath>

#include "base/Parse.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RecyclingList.h"
#include "engine/widgets/TextInput.h"
#include "frame/CommonFuctions.h"
#include "frame/ErrorList.h"
#include "frame/Main.h"
#include "frame/ShowText.h"
#include "frame/Text.h"
#include "net/PHPServerLayer.h"
#include "net/Refusals.h"
#include "social/chat/ChatWindow.h"
#include "social/chat/ClanChatLine.h"

namespace crownlane {
namespace {

// Offsets from the panel's base id, so panels can share this code: with a base of 500, the send
// button is node 512.
constexpr int kListOffset = 1;
constexpr int kChatInputOffset = 11;
constexpr int kSendOffset = 12;
constexpr int kClearOffset = 13;
constexpr int kChannelInputOffset = 15;
constexpr int kAllChannelsOffset = 16;
constexpr float kScrollDelay = 1;

}  // namespace

void ChatChannelPanel::InitGUI() {
    const int base = m_Setup.m_Base;
    m_Root = &FindNode(base);
    m_List = &Find<RecyclingList>(base + kListOffset);
    m_ChatInput = &Find<TextInput>(base + kChatInputOffset);
    m_Empty = m_Root->Find("Empty");
    // The name is copied into a string because the callback outlives this call. A cell shows the
    // button of that name and hides the other; a name matching neither hides both.
    m_List->OnCreate([ban = std::string(m_Setup.m_BanButton)](Node& cell) {
        cell.Add<ClanChatLine>();
        for (const char* button : {"Ban", "ServerBan"}) {
            if (Node* found = cell.Find(button)) found->SetActive(ban == button);
        }
    });
    m_List->OnFill([this](Node& cell, int index) {
        if (index >= 0 && static_cast<size_t>(index) < m_Lines.size())
            cell.Get<ClanChatLine>()->SetData(m_Lines[index]);
    });
    m_ChatInput->OnSubmit([this] { OnSummit(); });
    Bind(base + kSendOffset, [this] { ClickSendMessageBtn(); });
    m_ChatInput->EnableWhileFilled(Find<Button>(base + kSendOffset));
    Bind(base + kClearOffset, [this] { ClickDeleteExistChat(); });
    if (m_Setup.m_HasChannels) {
        m_ChannelInput = &Find<TextInput>(base + kChannelInputOffset);
        m_ChannelInput->OnSubmit([this] { OnSummitChannel(); });
        Bind(base + kAllChannelsOffset, [this] { ClickAllChannel(); });
    }
    m_Root->SetActive(false);
}

void ChatChannelPanel::OpenWindow() {
    // Makes the next Update with time passed poll at once, instead of waiting out what was left of
    // the countdown.
    m_ChatUpdateLeftTime = 0;
    if (std::exchange(m_FirstOpen, false)) {
        // Set at the first opening alone. Later openings keep the lines and the newest time, so
        // they fetch just what came meanwhile.
        m_LastMessageTime = static_cast<std::int64_t>(std::floor(Main::m_ServerTime)) - kLookBack;
        Start(REQ_Poll());
    }
    m_Root->SetActive(true);
    m_isVisible = true;
}

void ChatChannelPanel::CloseWindow() {
    m_Root->SetActive(false);
    m_isVisible = false;
}

void ChatChannelPanel::Update() {
    if (!m_isVisible) return;
    const float frame = GetTime().m_RealDelta;
    if ((m_ChatUpdateLeftTime -= frame) < 0) {
        m_ChatUpdateLeftTime = m_ChatUpdateTime;
        Start(REQ_Poll());
    }
    if ((m_UpdateInvenLefeTime -= frame) < 0) {
        // Parks the timer, so the list scrolls once per request and the player can scroll freely
        // afterwards.
        m_UpdateInvenLefeTime = kIdle;
        m_List->ScrollToEnd();
    }
}

Routine ChatChannelPanel::REQ_Poll() {
    // The newest time is read only once the connection is free, so that two polls never fetch one line twice.
    return Connection().Send(m_Setup.m_PollCommand, [this](RequestPacket& keys) { AddPollKeys(keys); });
}

void ChatChannelPanel::RES_Poll(const ReplyPacket& reply) {
    if (Refused(reply)) return;
    m_ChatList.clear();
    std::vector<ChatData> rows;
    // Every row is read before any is used, so a row that throws leaves the newest time and the
    // drawn lines untouched.
    reply.ForEachRow([this, &rows](const ReplyRow& row) { rows.push_back(ReadRow(row)); });
    // Walked from last to first, so the reply's first row ends up lowest. Rows timed 30, 20, 10
    // are added as 10, 20, 30 and leave the newest time at 30; a row no newer than that never
    // lowers it.
    for (auto line = rows.rbegin(); line != rows.rend(); ++line) {
        if (line->m_CreateTime > m_LastMessageTime) {
            m_LastMessageTime = line->m_CreateTime;
            OnNewerLine(m_LastMessageTime);
        }
        m_ChatList.push_back(std::move(*line));
    }
    if (m_Setup.m_RestartCountdownOnReply) m_ChatUpdateLeftTime = m_ChatUpdateTime;
    UpdateWindow();
}

void ChatChannelPanel::UpdateWindow() {
    // Appends whatever the batch holds, so each call needs a fresh batch; a second call with the
    // same one would show its lines twice.
    for (ChatData& line : m_ChatList) m_Lines.push_back(line);
    ShowCount();
    // Scrolling waits for the countdown in Update, and without auto scroll the player's place is
    // kept.
    if (Main::m_ChatWindow->IsAutoScrollOn()) m_UpdateInvenLefeTime = kScrollDelay;
}

void ChatChannelPanel::AddNotice(std::string message) {
    // Replaces the batch, whose lines are already in m_Lines. The notice borrows the newest known
    // time and leaves that time unchanged, so the next poll misses nothing.
    m_ChatList = {ChatData{
        .m_UserID = ChatData::kNoticeSender, .m_CreateTime = m_LastMessageTime, .m_Message = std::move(message)}};
    UpdateWindow();
}

void ChatChannelPanel::ClickSendMessageBtn() {
    const std::string typed = m_ChatInput->Text();
    if (typed.empty()) return;
    if (CommonFuctions::isContainBadMent(typed)) return ShowText(Text::ForbiddenWord);
    // All checks come before OnSending and the emptying of the field, so a message turned away
    // stays there to be changed.
    if (!MaySend(typed)) return;
    OnSending(typed);
    m_ChatInput->SetText("");
    Start(REQ_Add(typed));
}

Routine ChatChannelPanel::REQ_Add(std::string typed) {
    return Connection().Send(m_Setup.m_AddCommand, [this, typed](RequestPacket& keys) { AddSendKeys(keys, typed); });
}

void ChatChannelPanel::RES_Add(const ReplyPacket& reply) {
    if (!Refused(reply)) Start(REQ_Poll());
}

void ChatChannelPanel::ClickDeleteExistChat() {
    // m_LastMessageTime is kept, so the next poll doesn't bring the cleared lines back.
    m_Lines.clear();
    ShowCount();
    m_List->ScrollToStart();
    m_UpdateInvenLefeTime = kScrollDelay;
}

void ChatChannelPanel::ClickAllChannel() {
    m_Channel = 0;
    AddNotice(ErrorList::GetErrorText(Text::JoinedAllChannels));
}

void ChatChannelPanel::OnSummitChannel() {
    const std::optional<int> channel = ParseInt(Trim(m_ChannelInput->Text()));
    // Text that is no number, or a negative one such as -3, leaves the channel as it was. Zero is
    // accepted and selects the same channel as ClickAllChannel.
    if (!channel || *channel < 0) return;
    m_Channel = *channel;
    AddNotice(FormatText(Text::JoinedChannel, m_Channel));
}

void ChatChannelPanel::ShowCount() {
    m_List->SetCount(static_cast<int>(m_Lines.size()));
    m_Empty->SetActive(m_Lines.empty());
    // The text is looked up again each time the list is found empty.
    if (m_Lines.empty()) m_Empty->FindBelow<Label>()->SetText(ErrorList::GetErrorText(EmptyText()));
}

ServerConnection& ChatChannelPanel::Connection() const { return *Main::m_PHPServerLayer; }

void ChatChannelPanel::AddPollKeys(RequestPacket& keys) const {
    // Both values are read as the keys are built, so the first poll sent after a change of channel
    // already asks for the new one.
    keys.Add("LastMessageTime", m_LastMessageTime).Add("Channel", m_Channel);
}

ChatData ChatChannelPanel::ReadRow(const ReplyRow& row) const {
    return {.m_UserID = row.Text(0), .m_CreateTime = row.Long(1), .m_Message = row.Text(2)};
}

bool ChatChannelPanel::MaySend(const std::string&) const { return true; }

int ChatChannelPanel::EmptyText() const { return kNoLinesText; }

void ChatChannelPanel::AddSendKeys(RequestPacket& keys, const std::string& typed) const {
    keys.Add("Channel", m_Channel).Add("Message", typed);
}

}  // namespace crownlane
