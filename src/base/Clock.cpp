/*
 * Reads the system's time as UTC seconds or as the device's local date, and turns a simulated
 * clock's seconds into a UTC date.
 */
#include "base/Clock.h"

#include <chrono>
#include <ctime>

#include "base/Numbers.h"

namespace crownlane {

double SystemClock::Now() const {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

DateTime SystemClock::LocalTime() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Fills our own struct, where `localtime` would share one between threads.
    localtime_r(&now, &local);
    // `tm` counts years from 1900 and months from 0.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

DateTime SimulatedClock::LocalTime() const { return DateTime::FromSeconds(ToLong(m_Now)); }

}  // namespace crownlane
