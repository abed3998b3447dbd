#pragma once

#include <cstdint>

#include "frame/GuiComponent.h"

namespace crownlane {

class ClanChatLine;
struct ChatData;
struct ReplyPacket;

/// The one-line ticker of new lines of the normal and the clan channel, in the lobby and in battle. It polls every
/// 30 s from the first lobby entry on, the two channels in turn, and only for lines that neither it nor a panel of the
/// hub has shown.
class RealtimeChatting_Window final : public GuiComponent {
public:
    static constexpr float kPollPeriod = 30;
    static constexpr float kShowSeconds = 3;

    RealtimeChatting_Window() : GuiComponent("RealtimeChatting_Window") {}

    void InitGUI() override;
    /// Acts at the first lobby entry only.
    void ShowStart();
    void Update() override;
    void SetMessage(const ChatData& line);
    void OpenWindow();
    void CloseWindow();

    Routine REQ_getnormalchat2();
    void RES_getnormalchat2(const ReplyPacket& reply);
    Routine REQ_getclanchat2();
    void RES_getclanchat2(const ReplyPacket& reply);

    bool m_isVisible = false;
    /// Both only grow: a panel of the hub raises them too.
    std::int64_t m_LastNorMessageTime = 0;
    std::int64_t m_LastClanMessageTime = 0;
    float m_MessageShowTime = 2;
    bool m_bUpdateEnable = false;
    bool m_chatinitonce = true;
    float m_ChatUpdateLeftTime = kPollPeriod;
    float m_ChatUpdateTime = kPollPeriod;
    /// Which channel the next poll asks: false the normal one.
    bool m_ChatToggle = false;

private:
    void Awake() override;

    ClanChatLine* m_CurChatLine = nullptr;
};

}  // namespace crownlane
