#pragma once

#include <cstdint>

namespace crownlane {

/// The result of one battle against a shared boss: a siege's target or the clan boss.
struct AzitResultInfo {
    std::int64_t iLeftHP = 0;
    std::int64_t iMaxHP = 0;
    /// The target: a hideout, a cell of a board, or the clan boss's index.
    int iAttackAzitIndex = 0;
    /// 1 when the target fell to the player's side in this battle.
    int iIsMyConqure = 0;
    std::int64_t iAttackPoint = 0;
};

}  // namespace crownlane
