#pragma once

#include <cstdint>

namespace crownlane {

/// What the server last reported of the player in one ranked mode. Every ranking, start and end reply rewrites it.
struct RankedBossData {
    virtual ~RankedBossData() = default;

    /// The day's best, under the name that the mode gives it.
    virtual std::int64_t& Score() = 0;
    std::int64_t Score() const { return const_cast<RankedBossData&>(*this).Score(); }

    /// 0 until the server has ranked the player today.
    int m_iCurRanking = 0;
    /// The infinity dungeon's wave level, which its monsters take.
    int m_iLastKillBossLevel = 0;
    /// Today's attempts, on which the price grows.
    int m_AttackCnt = 0;
    int m_iTotalCnt = 0;
};

/// A mode scored in points: damage in the infinity dungeon, floors in the tower.
struct PointBossData : RankedBossData {
    using RankedBossData::Score;
    std::int64_t& Score() override { return m_AttackPoint; }

    std::int64_t m_AttackPoint = 0;
};

struct InfinityDungeonBossData : PointBossData {};

/// Each trial keeps its own.
struct DPSBattleBossData : RankedBossData {
    using RankedBossData::Score;
    std::int64_t& Score() override { return m_DPS; }

    /// The day's best damage per second.
    std::int64_t m_DPS = 0;
};

}  // namespace crownlane
