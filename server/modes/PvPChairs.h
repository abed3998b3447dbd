#pragma once

#include <array>

#include "server/core/Call.h"
#include "server/core/Schedules.h"
#include "tables/data/WarRules.h"

namespace crownlane::server {

/// The holder of each chair, or none.
using ChairHolders = std::array<const Account*, kPvPChairCount>;
ChairHolders HoldersOf(const World& world);
/// The chair that the player holds, the mark by which `HoldersOf` finds them.
std::optional<std::int64_t> ChairHeld(const Account& player);
inline constexpr std::string_view kChairHeld = "chair held";

/// Moves the chair to the player at `when`, and mails the one who held it, unless seeded, what the holding earned.
void TakeChair(World& world, const ChairSchedule& schedule, int chair, int userID, Moment when);

/// Brings the chairs up to the clock: seeded players sit on the chairs that no one holds, and challenge those who hold
/// the others about hourly, the stronger team winning more often. Nobody keeps a chair for more than about 8 hours.
void SettleChairs(Call& call, const ChairSchedule& schedule);

}  // namespace crownlane::server
