#pragma once

#include <functional>
#include <vector>

#include "tables/CharInvenData.h"

namespace crownlane {

class Component;

enum class INNWindowManagerSortingType { Level, Grade, Multiple };
/// A class's number plus one.
enum class INNWindowManagerFilterType { All, Knight, Archer, Magician, Healer };
/// An element's number plus one. Earth shows only under `All`.
enum class INNWindowManagerElementFilterType { All, Water, Fire, Wind, Light, Dark };

/// Which heroes a list shows, and in what order.
struct HeroQuery {
    using Predicate = std::function<bool(const CharInvenData& hero)>;

    /// Lets the buttons of the pieces `<armyFilter>`, `<elementFilter>` and `<heroSort>` in `window` set this query,
    /// which must live as long as the window.
    void BindButtons(Component& window, std::function<void()> onChange);
    /// Those of `heroes` that pass the filters and `keep`, sorted. Equal heroes stay in their order.
    std::vector<HeroPtr> Select(const std::vector<HeroPtr>& heroes, const Predicate& keep = {}) const;

    bool Passes(const CharInvenData& hero) const;
    bool Precedes(const CharInvenData& first, const CharInvenData& second) const;
    /// The three orders. A negative result puts the first hero before the second.
    int ListLevelSort(const CharInvenData& first, const CharInvenData& second) const;
    int ListGradeSort(const CharInvenData& first, const CharInvenData& second) const;
    int ListMultipleSort(const CharInvenData& first, const CharInvenData& second) const;

    INNWindowManagerSortingType m_CurSortType = INNWindowManagerSortingType::Level;
    INNWindowManagerFilterType m_CurFilterType = INNWindowManagerFilterType::All;
    INNWindowManagerElementFilterType m_CurElimentFilterType = INNWindowManagerElementFilterType::All;
    /// The larger first.
    bool m_UpSort = true;
};

inline bool IsStored(const CharInvenData& hero) { return hero.m_isLock == CharInvenData::kStored; }
inline bool IsAtInn(const CharInvenData& hero) { return !IsStored(hero); }

}  // namespace crownlane
