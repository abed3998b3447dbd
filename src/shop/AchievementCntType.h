#pragma once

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

}  // namespace crownlane
