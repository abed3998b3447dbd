#pragma once

#include <algorithm>
#include <cstdint>

#include "tables/data/ItemRecords.h"

namespace crownlane {

inline constexpr int kNoStone = -1;
/// The stone grade by which a request asks for the special summon, which takes rubies and no stone.
inline constexpr int kSpecialSummonGrade = 5;
inline constexpr int kAnyElement = -1;
/// The elements that the special summon offers count from 0.
inline constexpr int kSummonElementCount = 5;
inline constexpr int kFullSeventhGradeGauge = 100;
/// The highest grade that a summon-all sells when asked to.
inline constexpr int kSummonAllSellGrade = 3;

/// In gold.
constexpr std::int64_t SkipSummonPrice(int secondsLeft) { return secondsLeft / 2 + 1; }
inline std::int64_t InstantSummonPrice(const SummonStoneTable& stone) {
    return SkipSummonPrice(stone.m_SummonTimeSecond);
}
inline std::int64_t SummonAllPrice(const SummonStoneTable& stone, int heroes) {
    constexpr int kSurcharge = 10;
    return InstantSummonPrice(stone) * kSurcharge * std::max(0, heroes);
}

/// In rubies.
constexpr int SpecialSummonPrice(int element) {
    constexpr int kLight = 3;
    if (element == kAnyElement) return 100;
    return element == kLight ? 1000 : 500;
}

}  // namespace crownlane
