#pragma once

#include <string>
#include <string_view>

#include "frame/Window.h"
#include "frame/gui/PooledList.h"
#include "shop/AchievementListSlot.h"

namespace crownlane {

class Label;
struct ReplyPacket;

/// The achievement counters, which live in the records of ACV, their page with a row for each, and the lobby's badge
/// of the steps that wait to be claimed. The server pays the steps.
class AchievementListWindow : public Window {
public:
    AchievementListWindow() : Window("AchievementListWindow") {}

    void InitGUI() override;
    void Update() override;
    void OpenWindow() override;
    void CloseWindow() override;
    /// Redraws every row, and the badge.
    void UpdateList();

    /// Counts an event on the client alone; the server learns of it with the next report.
    void AddAchievementCnt(int achievementType, int count);
    void LoadDBAchievementState(std::string_view state);
    void LoadDBAchievementGetRewardState(std::string_view state);
    std::string CreateAchievementString() const;
    /// Recounts the badge without touching the rows.
    void UpdateNoticeOnly();
    void UpdateLobbyNoticeCnt();

    void SummitAchievement() { Start(REQ_summitAchive()); }
    Routine REQ_summitAchive();
    void RES_summitAchive(const ReplyPacket& reply);

    void ClickRewardBtn(AchievementListSlot& slot);
    Routine REQ_GetAchievementReward();
    void RES_GetAchievementReward(const ReplyPacket& reply);

    const PooledList<AchievementListSlot>& Rows() const { return m_Slots; }

    int m_LobbyNoticeCnt = 0;
    AchievementListSlot* m_CurSelectedUpdateSlot = nullptr;

private:
    PooledList<AchievementListSlot> m_Slots;
    /// The record of the claim on its way; a tap on another row meanwhile does not change it.
    int m_ClaimedIndex = -1;
    Label* m_LobbyNoticeCntLabel = nullptr;
    Node* m_LobbyNoticeCntLabelRoot = nullptr;
};

}  // namespace crownlane
