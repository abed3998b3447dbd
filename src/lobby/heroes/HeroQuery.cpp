#include "lobby/heroes/HeroQuery.h"

#include <algorithm>

#include "engine/scene/Component.h"
#include "tables/data/HeroRecords.h"

namespace crownlane {
namespace {

template <class Filter>
bool Admits(Filter filter, int value) {
    return filter == Filter::All || static_cast<int>(filter) == value + 1;
}

/// The n-th handler gives `setting` the value n.
template <class Setting>
void BindChoice(Component& window, Setting& setting, std::initializer_list<const char*> handlers,
                const std::function<void()>& onChange) {
    int number = 0;
    for (const char* handler : handlers) {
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

bool HeroQuery::Precedes(const CharInvenData& first, const CharInvenData& second) const {
    const auto before = [this](auto a, auto b) { return m_UpSort ? a > b : a < b; };
    switch (m_CurSortType) {
        case INNWindowManagerSortingType::Level:
            return before(std::int64_t{first.m_CurExp} + first.m_CurGrade,
                          std::int64_t{second.m_CurExp} + second.m_CurGrade);
        case INNWindowManagerSortingType::Grade:
            // Within a grade the more experienced lead, in either direction.
            if (first.m_CurGrade == second.m_CurGrade) return first.m_CurExp > second.m_CurExp;
            return before(first.m_CurGrade, second.m_CurGrade);
        case INNWindowManagerSortingType::Multiple: break;
    }
    return before(first.m_SkillMultiple, second.m_SkillMultiple);
}

std::vector<HeroPtr> HeroQuery::Select(const std::vector<HeroPtr>& heroes, const Predicate& keep) const {
    std::vector<HeroPtr> selected;
    std::ranges::copy_if(heroes, std::back_inserter(selected),
                         [&](const HeroPtr& hero) { return Passes(*hero) && (!keep || keep(*hero)); });
    std::ranges::stable_sort(selected, [this](const HeroPtr& a, const HeroPtr& b) { return Precedes(*a, *b); });
    return selected;
}

}  // namespace crownlane
