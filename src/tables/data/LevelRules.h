#pragma once

#include <algorithm>

namespace crownlane {

class GameTableManager;
struct CharLevelTable;
struct PetLevelTable;

// Rules of levels that the client and the server both apply. Every `exp` is an experience total.

inline constexpr int kLevelsPerGrade = 10;

/// The highest level whose start `exp` has reached; null below the first.
const CharLevelTable* LevelRecordAt(const GameTableManager& tables, int exp);
/// 1 below the first level.
int LevelAt(const GameTableManager& tables, int exp);

/// A reply may name any grade, so one that no table could hold is cut short.
constexpr int MaxLevelOfGrade(int grade) { return std::clamp(grade, 0, 1'000'000) * kLevelsPerGrade; }
/// The total at which a grade's last level begins; a hero of that grade gains no more.
int MaxExpOfGrade(const GameTableManager& tables, int grade);

/// The highest pet level whose start `exp` has reached; null below the first.
const PetLevelTable* PetLevelRecordAt(const GameTableManager& tables, float exp);

}  // namespace crownlane
