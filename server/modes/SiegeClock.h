#pragma once

#include "server/core/Account.h"
#include "server/core/Commands.h"

namespace crownlane::server {

/// The siege battle that the clock is in or heads for: registration opens when the one before ends.
struct SiegeBattle {
    /// From 1, as 0 is the client's "none".
    int m_Index = 1;
    Moment m_Start = 0;
    Moment m_End = 0;

    /// 0 while registration is open, 1 while the battle runs.
    int State(Moment now) const { return now >= m_Start && now < m_End ? 1 : 0; }
};

inline SiegeBattle SiegeBattleOf(const SiegeSchedule& schedule, int index) {
    const Moment cycle = Moment{schedule.m_RegisterSeconds} + schedule.m_BattleSeconds;
    const Moment end = Moment{index} * cycle;
    return {.m_Index = index, .m_Start = end - schedule.m_BattleSeconds, .m_End = end};
}

inline SiegeBattle SiegeBattleAt(const SiegeSchedule& schedule, Moment now) {
    const Moment cycle = Moment{schedule.m_RegisterSeconds} + schedule.m_BattleSeconds;
    return SiegeBattleOf(schedule, static_cast<int>(now / cycle) + 1);
}

}  // namespace crownlane::server
