#pragma once

#include <string_view>
#include <vector>

#include "frame/Window.h"

namespace crownlane {

class Label;
struct ReplyPacket;

/// The mine that yields one bundle after its interval, then starts again. Its button and countdown are in the lobby
/// hub.
class TicketMiningManager : public Window {
public:
    TicketMiningManager() : Window("TicketMiningManager") {}

    void InitGUI() override;
    void Update() override;
    void SetServerRewardCntString(std::string_view counts);
    void GetRewardBtn();

    Routine REQ_GetMiningTicket();
    void RES_GetMiningTicket(const ReplyPacket& reply);

    /// The interval at level 0; each level takes a minute off.
    int m_DefaultMiningTimeMin = 0;
    int m_TicketMiningLevel = 0;
    /// Seconds since the last collection; 0 while the mine stands still.
    double m_MiningTime = 0;
    /// The device's time up to which that has been counted.
    double m_LastCheckTime = 0;
    /// Gold, chest keys, tickets and rubies.
    std::vector<int> m_RewardCnts;

private:
    void UpdateLabels();

    float m_fUpdateTime = 0;
    Label* m_LeftTimeTextLabel = nullptr;
    Label* m_MiningOneLeftTimeLabel = nullptr;
    Node* m_GetRewardBtnObj = nullptr;
    Node* m_CloseBtnObj = nullptr;
    std::vector<Label*> m_RewardCntLabels;
};

}  // namespace crownlane
