#pragma once

#include <atomic>

#include "base/DateTime.h"

namespace crownlane {

/// The date and time of the world outside the game. It may be read from any thread.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since 1970-01-01 00:00:00 UTC.
    virtual double Now() const = 0;
    /// What the device's own clock shows.
    virtual DateTime LocalTime() const = 0;
};

class SystemClock final : public Clock {
public:
    double Now() const override;
    DateTime LocalTime() const override;
};

/// A clock in UTC that moves only when told to.
class SimulatedClock final : public Clock {
public:
    explicit SimulatedClock(const DateTime& start = {2026, 6, 1, 3}) : m_Now(static_cast<double>(start.ToSeconds())) {}

    double Now() const override { return m_Now; }
    DateTime LocalTime() const override;
    void Advance(double seconds) { m_Now += seconds; }

private:
    std::atomic<double> m_Now;
};

}  // namespace crownlane
