#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace crownlane {

/// Gold for one raid ticket in the ticket maker; the shop's ticket products have prices of their own.
inline constexpr int kTicketMakerPrice = 5000;
/// Above this many raid tickets the shop sells no more.
inline constexpr int kMostHeldTickets = 200000;

/// How many tickets the gold pays for, kept to a 32-bit count; 0 for a price that is not positive.
inline int AffordableTickets(std::int64_t gold, std::int64_t price) {
    if (price <= 0 || gold <= 0) return 0;
    return static_cast<int>(std::min<std::int64_t>(gold / price, std::numeric_limits<int>::max()));
}

/// The kryptonite mine holds no more than this many units; time mined beyond them is lost.
inline constexpr int kMostMinedKryptonite = 48;

/// Seconds a mine takes for one yield: a minute less for each level.
inline int MiningIntervalSeconds(int defaultMinutes, int level) { return (defaultMinutes - level) * 60; }

/// Whole units of kryptonite that the time has mined; 0 for an interval that is not positive.
inline int MinedKryptonite(double seconds, int interval) {
    if (interval <= 0 || seconds <= 0) return 0;
    return static_cast<int>(std::min<double>(kMostMinedKryptonite, seconds / interval));
}

}  // namespace crownlane
