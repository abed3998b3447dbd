#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace crownlane {

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 3600;
inline constexpr int kSecondsPerDay = 86400;

/// A calendar date and a time of day. It knows no time zone, so it converts the same everywhere.
struct DateTime {
    int m_Year = 1970;
    int m_Month = 1;
    int m_Day = 1;
    int m_Hour = 0;
    int m_Minute = 0;
    int m_Second = 0;

    /// Seconds count from 1970-01-01 00:00:00.
    static DateTime FromSeconds(std::int64_t seconds);
    std::int64_t ToSeconds() const;

    /// The text form is "YYYY-MM-DD HH:MM:SS".
    static std::optional<DateTime> Parse(std::string_view text);
    std::string ToString() const;

    /// Sunday is 0.
    int Weekday() const;

    bool operator==(const DateTime&) const = default;
};

}  // namespace crownlane
