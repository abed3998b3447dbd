#pragma once

namespace crownlane::server {

/// When the world boss can be fought: the first `m_BattleSeconds` of every cycle, counted from 1970.
struct WorldBossSchedule {
    int m_CycleSeconds = 4 * 3600;
    int m_BattleSeconds = 3600;
};

}  // namespace crownlane::server
