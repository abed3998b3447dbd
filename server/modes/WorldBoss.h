#pragma once

#include <cstdint>

#include "server/core/Call.h"
#include "server/core/Commands.h"

namespace crownlane::server {

/// One battle period of the world boss, worked out from the clock.
struct WorldBossPeriod {
    int m_Index = 0;
    Moment m_Start = 0;
    Moment m_End = 0;
    const WorldBossTable* m_Boss = nullptr;
};

/// The period that began last, whether or not it is still on.
WorldBossPeriod LatestPeriod(const Call& call, const WorldBossSchedule& schedule);
WorldBossPeriod PeriodOf(const Call& call, const WorldBossSchedule& schedule, int index);

/// What the seeded players have taken of the period's boss by then: they fight from its start, and most periods
/// they kill it before the end.
std::int64_t SeededDrain(const Call& call, const WorldBossPeriod& period, Moment moment);
/// The boss's hit points at that moment: what the seeded drain and the real players' fights left, never below 0.
std::int64_t HitPointsLeft(const Call& call, const WorldBossPeriod& period, Moment moment);

}  // namespace crownlane::server
