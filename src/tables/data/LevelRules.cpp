/*
 * Turns experience totals into level records for heroes and pets by one shared bisection over the
 * tables' start totals. The callers differ in what they make of a total below the first level: the
 * record functions return null, while LevelAt answers 1.
 */
#include "tables/data/LevelRules.h"

#include <algorithm>

#include "tables/data/GameTableManager.h"

namespace crownlane {
namespace {

// Stands in as the limit when the table lacks the grade's last level.
constexpr int kUncappedExp = 99'999'999;

/// Levels ascend, so bisection will do: hero lists ask this for every cell and every comparison.
template <class Level>
const Level* LastReached(const Table<Level>& table, double exp) {
    const auto& levels = table.Records();
    // Finds the first level not yet reached; the one before it is the answer. With starts 0, 100
    // and 250, a total of 100 stops at 250 and yields the level that starts at 100.
    const auto next =
        std::ranges::partition_point(levels, [exp](const Level* level) { return level->m_iMinExp <= exp; });
    return next == levels.begin() ? nullptr : *std::prev(next);
}

}  // namespace

const CharLevelTable* LevelRecordAt(const GameTableManager& tables, int exp) { return LastReached(tables.m_LVT, exp); }

int LevelAt(const GameTableManager& tables, int exp) {
    const CharLevelTable* level = LevelRecordAt(tables, exp);
    return level ? level->m_iLevel : 1;
}

int MaxExpOfGrade(const GameTableManager& tables, int grade) {
    const CharLevelTable* last = tables.Find_LVT_Table(MaxLevelOfGrade(grade));
    return last ? last->m_iMinExp : kUncappedExp;
}

const PetLevelTable* PetLevelRecordAt(const GameTableManager& tables, float exp) {
    return LastReached(tables.m_PLT, exp);
}

}  // namespace crownlane
