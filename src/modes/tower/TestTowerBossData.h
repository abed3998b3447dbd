#pragma once

#include <cstdint>

namespace crownlane {

/// The player's standing in the tower, as the server last reported it.
struct TestTowerBossData {
    /// 0 until ranked.
    int m_iCurRanking = 0;
    /// Unused by the tower; the infinity dungeon's record has the same shape.
    int m_iLastKillBossLevel = 0;
    /// The best count of floors cleared today.
    std::int64_t m_AttackPoint = 0;
    /// Today's climbs, on which the price of the next depends.
    int m_AttackCnt = 0;
    int m_iTotalCnt = 0;
};

}  // namespace crownlane
