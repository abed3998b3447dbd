#pragma once

#include <cstdint>

namespace crownlane {

/// What the server last reported of the player in one ranked mode. Every ranking, start and end reply rewrites it.
struct RankedBossData {
    /// 0 until the server has ranked the player today.
    int m_iCurRanking = 0;
    /// The infinity dungeon's wave level, which its monsters take.
    int m_iLastKillBossLevel = 0;
    /// The day's best: damage in the infinity dungeon, damage per second in the trials.
    std::int64_t m_AttackPoint = 0;
    /// Today's attempts, on which the price grows.
    int m_AttackCnt = 0;
    int m_iTotalCnt = 0;
};

struct InfinityDungeonBossData : RankedBossData {};
/// Each trial keeps its own.
struct DPSBattleBossData : RankedBossData {};

}  // namespace crownlane
