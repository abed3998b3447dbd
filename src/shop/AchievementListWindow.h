#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace crownlane {

struct ReplyPacket;

/// The achievement counters, which live in the records of ACV.
class AchievementListWindow : public Component {
public:
    /// Counts an event on the client alone; the server learns of it with the next report.
    void AddAchievementCnt(int achievementType, int count);
    void LoadDBAchievementState(std::string_view state);
    void LoadDBAchievementGetRewardState(std::string_view state);
    std::string CreateAchievementString() const;
    /// Recounts the rewards that wait to be claimed.
    void UpdateNoticeOnly();

    void SummitAchievement() { Start(REQ_summitAchive()); }
    Routine REQ_summitAchive();
    void RES_summitAchive(const ReplyPacket& reply);

    int m_LobbyNoticeCnt = 0;
};

}  // namespace crownlane
