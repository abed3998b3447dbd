#pragma once

#include "tables/data/WarRules.h"

namespace crownlane::server {

/// When the world boss can be fought: the first `m_BattleSeconds` of every cycle, counted from 1970.
struct WorldBossSchedule {
    int m_CycleSeconds = 4 * 3600;
    int m_BattleSeconds = 3600;
};

/// The sieges' clock: registration for `m_RegisterSeconds`, then the battle for `m_BattleSeconds`, again and again
/// from 1970. Short enough that an evening meets a battle.
struct SiegeSchedule {
    int m_RegisterSeconds = 40 * 60;
    int m_BattleSeconds = 20 * 60;
};

/// How fast a player's PvP chair earns: the game's pace, unless a test wants the mail sooner.
struct ChairSchedule {
    int m_EarningSeconds = kChairEarningSeconds;
};

}  // namespace crownlane::server
