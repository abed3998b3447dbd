#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "frame/GuiComponent.h"
#include "social/chat/ChatData.h"

namespace crownlane {

class RecyclingList;
class ReplyRow;
class RequestPacket;
class ServerConnection;
class TextInput;
struct ReplyPacket;

/// A tab of the chat hub: it polls its channel every 10 s while it is shown, and keeps every line that came since it
/// was first opened until the clear button. The members differ in their commands, rows, sub-channels and checks.
class ChatChannelPanel : public GuiComponent {
public:
    static constexpr float kPollPeriod = 10;
    static constexpr float kIdle = 1e9F;
    static constexpr int kLookBack = 86'400;
    static constexpr int kNoLinesText = 25210;

    void InitGUI() override;
    void OpenWindow();
    void CloseWindow();
    void Update() override;
    /// Appends the lines of the latest reply.
    void UpdateWindow();

    void ClickSendMessageBtn();
    void OnSummit() { ClickSendMessageBtn(); }
    /// Empties the list; the lines it held are not fetched again.
    void ClickDeleteExistChat();
    void ClickAllChannel();
    void OnSummitChannel();

    Routine REQ_Poll();
    void RES_Poll(const ReplyPacket& reply);
    Routine REQ_Add(std::string message);
    void RES_Add(const ReplyPacket& reply);

    /// Appends a notice of the panel's own, at the newest time seen.
    void AddNotice(std::string message);

    bool m_isVisible = false;
    std::vector<ChatData> m_ChatList;
    std::int64_t m_LastMessageTime = 0;
    bool m_FirstOpen = true;
    float m_ChatUpdateLeftTime = kPollPeriod;
    float m_ChatUpdateTime = kPollPeriod;
    float m_UpdateInvenLefeTime = kIdle;
    /// The sub-channel; 0 reads them all.
    int m_Channel = 0;
    /// Every line shown, in the order appended.
    std::deque<ChatData> m_Lines;

protected:
    struct Setup {
        int m_Base;
        const char* m_PollCommand;
        const char* m_AddCommand;
        bool m_HasChannels;
        /// The clan panel's countdown runs from its poll, the others' from the reply.
        bool m_RestartCountdownOnReply;
        /// Which of the line's buttons the template shows: "Ban", "ServerBan" or none.
        const char* m_BanButton;
    };
    explicit ChatChannelPanel(Setup setup) : m_Setup(setup) {}

    virtual ServerConnection& Connection() const;
    virtual void AddPollKeys(RequestPacket& keys) const;
    virtual ChatData ReadRow(const ReplyRow& row) const;
    /// Whether the typed line may go; a refusal shows its own text.
    virtual bool MaySend(const std::string& typed) const;
    virtual void AddSendKeys(RequestPacket& keys, const std::string& typed) const;
    virtual void OnSending(const std::string&) {}
    /// What an empty list says.
    virtual int EmptyText() const;
    /// Told of each newer line time that a poll brings.
    virtual void OnNewerLine(std::int64_t) {}

private:
    void ShowCount();

    Setup m_Setup;
    Node* m_Root = nullptr;
    Node* m_Empty = nullptr;
    RecyclingList* m_List = nullptr;
    TextInput* m_ChatInput = nullptr;
    TextInput* m_ChannelInput = nullptr;
};

}  // namespace crownlane
