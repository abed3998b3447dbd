#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace crownlane {

/// What each record of ACV counts, by its index.
enum AchievementCntType {
    kStagesFought,
    kStagesWon,
    kStagesLost,
    kMonstersDefeated,
    kBossesDefeated,
    kSkillsUsed,
    kLogbridgeFought,
    kLogbridgeWon,
    kLogbridgeLost,
    kHeroesFallen,
    kPvPFought,
    kPvPWon,
    kPvPLost,
    kPvPRewardsClaimed,
    kRaidsFought,
    kRaidsWon,
    kSiegesFought,
    kSiegeRewardsClaimed,
    kChestsStarted,
    kChestRewardsClaimed,
    kMaterialsSold,
    kEquipmentMade,
    kDressesMade,
    kMinedTicketsCollected,
    kHeroesFedOrSold,
    kHeroGrowths,
};

/// The reward steps that `count` has reached and that are not paid yet; none for a step of 0 or less.
constexpr int ClaimableSteps(int count, int stepsPaid, int step) {
    if (step <= 0) return 0;
    const std::int64_t steps = (static_cast<std::int64_t>(count) - static_cast<std::int64_t>(stepsPaid) * step) / step;
    return static_cast<int>(std::clamp<std::int64_t>(steps, 0, std::numeric_limits<int>::max()));
}

}  // namespace crownlane
