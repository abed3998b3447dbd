#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Parse.h"

namespace crownlane {

/// A battle's start record. One copy says what the server granted, another is the client's tally of what was earned.
struct ServerStageStartInfo {
    std::string CreateItemDropCntStr() const { return Join(m_ItemDropCnt, ","); }

    /// One count for each entry of the stage's drop list.
    std::vector<int> m_ItemDropCnt = std::vector<int>(4);
    int m_DropCoinCnt = 0;
    int m_ExpValue = 0;
    int m_isClear = 0;
    int m_StageIndex = 0;
    std::int64_t m_TotalAttackValue = 0;
    /// Game time at the start, or at the last damage report.
    float m_PlayStartTime = 0;
    std::int64_t m_RaidBossMaxHP = 0;
    /// Damage to monsters since the last report.
    std::int64_t m_ReportAttackValue = 0;
    /// The PvP chair under attack.
    int iLevelIndex = 0;
};

}  // namespace crownlane
