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

}  // namespace crownlane
