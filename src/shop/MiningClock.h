#pragma once

#include <string>

namespace crownlane {

/// Adds the device's time since the last look to a running mine; a mine at 0 stands still. Whether its display is due,
/// once a second of game time.
bool TickMining(double& miningTime, double& lastCheckTime, float& updateTime, double now, float frameTime);
/// "mm : ss" of a countdown; the hours are left out.
std::string MiningCountdown(double seconds);

}  // namespace crownlane
