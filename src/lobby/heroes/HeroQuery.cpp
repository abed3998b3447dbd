/*
 * Holds a list's sort and filter choices and applies them. Buttons write a choice straight into
 * the query and then call the owner, who is expected to select again. Selecting filters first and
 * then sorts what is left with the comparison of the current sort type.
 */
#include "lobby/heroes/HeroQuery.h"

#include <algorithm>

#include "engine/scene/Component.h"
#include "tables/data/HeroRecords.h"

namespace crownlane {
namespace {

// Filters are numbered one above the values they admit, since 0 is `All`. Filter 2 therefore
// admits value 1, and a value without a filter of its own passes under `All` alone.
template <class Filter>
bool Admits(Filter filter, int value) {
    return filter == Filter::All || static_cast<int>(filter) == value + 1;
}

// Comparing instead of subtracting cannot overflow. For 7 and 3 the ascending result is 1, and
// `largerFirst` turns it into -1, which puts the 7 first.
template <class Key>
int Compare(Key first, Key second, bool largerFirst) {
    const int ascending = (first > second) - (first < second);
    return largerFirst ? -ascending : ascending;
}

/// The n-th handler gives `setting` the value n.
template <class Setting>
void BindChoice(Component& window, Setting& setting, std::initializer_list<const char*> handlers,
                const std::function<void()>& onChange) {
    int number = 0;
    for (const char* handler : handlers) {
        // The value is fixed as each handler is bound, while `setting` is held by reference. The
        // names must therefore be listed in the order of the enumerators, and for a bool the first
        // name means false.
        window.Handle(handler, [&setting, value = static_cast<Setting>(number++), onChange] {
            setting = value;
            onChange();
        });
    }
}

}  // namespace

void HeroQuery::BindButtons(Component& window, std::function<void()> onChange) {
    BindChoice(window, m_CurSortType, {"ClickSortLevel", "ClickSortGrade", "ClickSortMultiple"}, onChange);
    BindChoice(window, m_UpSort, {"ClickSortDown", "ClickSortUp"}, onChange);
    BindChoice(window, m_CurFilterType,
               {"ClickSortAll", "ClickSortKnight", "ClickSortArcher", "ClickSortMagician", "ClickSortHealer"},
               onChange);
    BindChoice(window, m_CurElimentFilterType,
               {"ClickSortElementAll", "ClickSortElementWater", "ClickSortElementFire", "ClickSortElementWind",
                "ClickSortElementLight", "ClickSortElementDark"},
               onChange);
}

bool HeroQuery::Passes(const CharInvenData& hero) const {
    return Admits(m_CurFilterType, static_cast<int>(hero.pCHT->m_ArmyType)) &&
           Admits(m_CurElimentFilterType, hero.pCHT->m_Elements);
}

int HeroQuery::ListLevelSort(const CharInvenData& first, const CharInvenData& second) const {
    // The grade is added to the experience, so 100 at grade 5 outranks 103 at grade 1. The sum is
    // made in 64 bits so that large experience cannot overflow it.
    return Compare(std::int64_t{first.m_CurExp} + first.m_CurGrade, std::int64_t{second.m_CurExp} + second.m_CurGrade,
                   m_UpSort);
}

int HeroQuery::ListGradeSort(const CharInvenData& first, const CharInvenData& second) const {
    // Within a grade the more experienced lead, in either direction.
    if (first.m_CurGrade == second.m_CurGrade) return Compare(first.m_CurExp, second.m_CurExp, true);
    return Compare(first.m_CurGrade, second.m_CurGrade, m_UpSort);
}

int HeroQuery::ListMultipleSort(const CharInvenData& first, const CharInvenData& second) const {
    return Compare(first.m_SkillMultiple, second.m_SkillMultiple, m_UpSort);
}

// Equal heroes give false both ways round, as the sort requires of its comparison.
bool HeroQuery::Precedes(const CharInvenData& first, const CharInvenData& second) const {
    switch (m_CurSortType) {
        case INNWindowManagerSortingType::Level: return ListLevelSort(first, second) < 0;
        case INNWindowManagerSortingType::Grade: return ListGradeSort(first, second) < 0;
        case INNWindowManagerSortingType::Multiple: break;
    }
    return ListMultipleSort(first, second) < 0;
}

// The result shares the hero objects with `heroes`. Each entry must be non-null and have its
// character record, since the filters read both unchecked.
std::vector<HeroPtr> HeroQuery::Select(const std::vector<HeroPtr>& heroes, const Predicate& keep) const {
    std::vector<HeroPtr> selected;
    std::ranges::copy_if(heroes, std::back_inserter(selected),
                         [&](const HeroPtr& hero) { return Passes(*hero) && (!keep || keep(*hero)); });
    std::ranges::stable_sort(selected, [this](const HeroPtr& a, const HeroPtr& b) { return Precedes(*a, *b); });
    return selected;
}

}  // namespace crownlane
