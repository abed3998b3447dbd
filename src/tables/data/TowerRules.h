#pragma once

#include "tables/data/GameTableManager.h"

namespace crownlane {

/// What the paid give-up costs; the server then pays the climb's rewards twice.
inline constexpr int kPremiumRevivalPrice = 1000;

/// The price of a climb, after that many today.
constexpr int ClimbPrice(int attempts) { return 100 * attempts + 100; }

/// How many floors a climb can reach.
inline int TowerFloorCount(const GameTableManager& tables) { return static_cast<int>(tables.m_TST.Records().size()); }

}  // namespace crownlane
