#pragma once

namespace crownlane {

/// The bosses of the infinity dungeon take turns: 141 to 154, then 174 to 178, and then 141 again.
inline constexpr int kFirstInfinityBoss = 141;
constexpr int NextInfinityBoss(int charIndex) {
    return charIndex == 178 ? 141 : charIndex == 154 ? 174 : charIndex + 1;
}

/// The number of the wave that the allies' front line has reached: a wave every 1900 on the long lanes.
int LongLaneWave(float frontLine);

}  // namespace crownlane
