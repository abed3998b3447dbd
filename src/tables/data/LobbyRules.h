#pragma once

namespace crownlane {

inline constexpr int kFreeTicketSeconds = 300;

inline constexpr int kTownCount = 3;
/// The level from which the second and the third town are open.
inline constexpr int kFarTownLevel = 10;
// Where an avatar may walk.
inline constexpr float kTownHalfWidth = 3500;
inline constexpr float kTownFront = -155;
inline constexpr float kTownBack = 30;

inline constexpr int kFarmPlotCount = 16;

}  // namespace crownlane
