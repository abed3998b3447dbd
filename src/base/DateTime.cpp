/*
 * Converts between calendar dates, seconds and text, with `std::chrono` doing the calendar work.
 * `Parse` relies on the other conversions to check its input.
 */
#include "base/DateTime.h"

#include <algorithm>
#include <chrono>

#include "base/Format.h"
#include "base/Parse.h"

namespace crownlane {
namespace {

namespace chrono = std::chrono;

chrono::year_month_day Date(const DateTime& time) { return chrono::year(time.m_Year) / time.m_Month / time.m_Day; }

}  // namespace

// Seconds outside the years 1 to 9999 are clamped, which keeps the year within four digits.
// Rounding down to midnight makes times before 1970 work: -1 falls on 1969-12-31 with 86399
// seconds left, which is 23:59:59.
DateTime DateTime::FromSeconds(std::int64_t seconds) {
    constexpr std::int64_t kYear1 = -62135596800;
    constexpr std::int64_t kEndOfYear9999 = 253402300799;
    const chrono::sys_seconds time{chrono::seconds(std::clamp(seconds, kYear1, kEndOfYear9999))};
    const auto midnight = chrono::floor<chrono::days>(time);
    const chrono::year_month_day date(midnight);
    const auto second = static_cast<int>((time - midnight).count());
    return {static_cast<int>(date.year()),
            static_cast<int>(unsigned{date.month()}),
            static_cast<int>(unsigned{date.day()}),
            second / kSecondsPerHour,
            second % kSecondsPerHour / kSecondsPerMinute,
            second % kSecondsPerMinute};
}

// Hours, minutes and seconds out of range carry over into the date, which `Parse` counts on.
std::int64_t DateTime::ToSeconds() const {
    const std::int64_t days = chrono::sys_days(Date(*this)).time_since_epoch().count();
    return days * kSecondsPerDay + (m_Hour * kSecondsPerHour + m_Minute * kSecondsPerMinute + m_Second);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    text = Trim(text);
    if (text.size() != std::string_view("YYYY-MM-DD HH:MM:SS").size()) return std::nullopt;
    // An unreadable field becomes 0 and is caught by the comparison below. So is "2026-06-01
    // 24:00:00", which comes back as "2026-06-02 00:00:00". `ok` goes first, as a month of 0 has
    // no day count.
    const auto field = [text](size_t at, size_t length) { return ParseInt(text.substr(at, length)).value_or(0); };
    const DateTime time{field(0, 4), field(5, 2), field(8, 2), field(11, 2), field(14, 2), field(17, 2)};
    // Writing it back finds bad separators, stray letters and fields out of range alike.
    if (!Date(time).ok() || FromSeconds(time.ToSeconds()).ToString() != text) return std::nullopt;
    return time;
}

std::string DateTime::ToString() const {
    return Format("{0:0000}-{1:00}-{2:00} {3:00}:{4:00}:{5:00}", m_Year, m_Month, m_Day, m_Hour, m_Minute, m_Second);
}

int DateTime::Weekday() const { return static_cast<int>(chrono::weekday(chrono::sys_days(Date(*this))).c_encoding()); }

}  // namespace crownlane
