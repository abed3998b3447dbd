#pragma once

namespace crownlane {

inline constexpr int kGroupsPerSide = 4;
inline constexpr int kGroupSlots = 2 * kGroupsPerSide;
inline constexpr int kHeroesPerGroup = 4;

/// A group's place in every per-group array: the allies' four, then the enemies'. The player is slot 0.
constexpr int GroupSlot(bool isAlly, int group) { return isAlly ? group : group + kGroupsPerSide; }

}  // namespace crownlane
