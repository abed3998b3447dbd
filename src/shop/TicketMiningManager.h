#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace crownlane {

/// The mine that yields one bundle after its interval.
class TicketMiningManager : public Component {
public:
    void SetServerRewardCntString(std::string_view counts);

    /// The interval at level 0; each level takes a minute off.
    int m_DefaultMiningTimeMin = 0;
    int m_TicketMiningLevel = 0;
    /// Seconds since the last collection; 0 while the mine stands still.
    double m_MiningTime = 0;
    /// The device's time up to which that has been counted.
    double m_LastCheckTime = 0;
    /// Gold, chest keys, tickets and rubies.
    std::vector<int> m_RewardCnts;
};

}  // namespace crownlane
