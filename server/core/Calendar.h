#pragma once

#include "base/DateTime.h"

namespace crownlane::server {

/// The client reads time texts as nine hours ahead of UTC, and the server's days turn by that clock too.
inline constexpr int kZoneOffset = 9 * kSecondsPerHour;

inline DateTime ServerDate(std::int64_t moment) { return DateTime::FromSeconds(moment + kZoneOffset); }
inline std::string TimeText(std::int64_t moment) { return ServerDate(moment).ToString(); }
constexpr int DayNumber(std::int64_t moment) { return static_cast<int>((moment + kZoneOffset) / kSecondsPerDay); }
/// Weeks of seven such days, counted as the days are.
constexpr int WeekNumber(std::int64_t moment) { return DayNumber(moment) / 7; }
constexpr std::int64_t StartOfDay(int day) { return std::int64_t{day} * kSecondsPerDay - kZoneOffset; }

}  // namespace crownlane::server
