#pragma once

#include <algorithm>
#include <array>

#include "tables/data/LevelRules.h"
#include "tables/data/StageRecords.h"

namespace crownlane {

// Rules of stages that the client and the server both apply.

inline constexpr int kFloorsPerDifficulty = kRegionCount * kStagesPerArea;
inline constexpr int kEleteDungeonAddLevel = 300;
inline constexpr int kEliteBossAddLevel = 5;
inline constexpr int kEliteBossEntriesPerDay = 10;
/// The price of one run of a sweep in rubies, and the most runs at a time.
inline constexpr int kSweepPrice = 10;
inline constexpr int kMostSweeps = 100;

/// The last of the five difficulties.
constexpr bool IsInfernoFloor(int floor) {
    return floor >= 4 * kFloorsPerDifficulty && floor < 5 * kFloorsPerDifficulty;
}

/// The level of a normal stage's monsters in the elite cycle, and when its boss is fought as an elite boss.
constexpr int StageMonsterLevel(int level, bool isEliteCycle, bool isEliteBoss) {
    if (isEliteCycle) level += static_cast<int>(level * 1.9) + kEleteDungeonAddLevel;
    return isEliteBoss ? level + kEliteBossAddLevel : level;
}

/// The grade of the summon stone that a win against monsters of this level brings.
constexpr int SummonStoneOfLevel(int level) {
    constexpr int kBestSummonStoneGrade = 4;
    return std::min(level / kLevelsPerGrade, kBestSummonStoneGrade);
}

/// What a stage drops: its own two materials, an ore by its level, and in the last difficulty rune pieces.
constexpr std::array<int, 4> StageDropItems(const StageStateTable& stage) {
    constexpr int kFirstOre = 88, kLastOre = 97, kRunePiece = 108;
    return {stage.m_DropItemIndex[0], stage.m_DropItemIndex[1],
            std::min(stage.m_iMonsterLevel / 10 + kFirstOre, kLastOre),
            IsInfernoFloor(stage.m_Floor) ? kRunePiece : -1};
}

}  // namespace crownlane
