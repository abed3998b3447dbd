#pragma once

namespace crownlane {

inline constexpr int kPvPChairCount = 9;
/// Seconds after a PvP start before the next one.
inline constexpr int kPvPAttackCoolTime = 1800;
/// In characters, as the chair's message input takes them.
inline constexpr int kChairMessageLength = 40;

/// The seconds of holding a chair that earn its rubies.
inline constexpr int kChairEarningSeconds = 300;

/// The rubies that holding a chair for that many seconds has earned: 2 for each full step, at most 1000.
constexpr int ChairEarnings(double secondsHeld, double stepSeconds = kChairEarningSeconds) {
    constexpr int kRubiesPerStep = 2;
    constexpr int kMost = 1000;
    const double steps = secondsHeld / stepSeconds;
    // A take time ahead of the clock has earned nothing yet.
    if (!(steps >= 1)) return 0;
    if (steps >= kMost / kRubiesPerStep) return kMost;
    return kRubiesPerStep * static_cast<int>(steps);
}

inline constexpr int kBridgeEnemyCount = 5;
/// How long one bridge lasts.
inline constexpr int kBridgeSeconds = 3600;
/// Attacks on the bridges of one day, and what a paid reset gives back.
inline constexpr int kBridgeAttacksPerDay = 7;

}  // namespace crownlane
