#pragma once

#include <span>

#include "frame/Main.h"
#include "tables/CharInvenData.h"
#include "tables/data/CombatRules.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {

// What a hero's runes, weapon and passive add, by `tables/data/CombatRules.h`.

template <class Visit>
void ForEachRuneEffect(const CharInvenData& hero, Visit visit) {
    ForEachRuneEffect(*Main::m_GameTableManager, hero.m_RuneIndexes, visit);
}

/// The runes, then the special weapon.
template <class Visit>
void ForEachGearEffect(const CharInvenData& hero, Visit visit) {
    ForEachGearEffect(*Main::m_GameTableManager, hero.m_RuneIndexes, hero.m_SpecialWeaponIndex, visit);
}

template <class Visit>
void ForEachPassiveEffect(const CharInvenData& hero, Visit visit) {
    ForEachPassiveEffect(*Main::m_GameTableManager, hero.m_PassiveIndex, visit);
}

template <class Visit>
void ForEachPassiveEffect(std::span<const HeroPtr> group, Visit visit) {
    for (const HeroPtr& hero : group) {
        if (hero) ForEachPassiveEffect(*hero, visit);
    }
}

float GearSum(const CharInvenData& hero, RuneBuffArrayType kind);
/// Cuts each value's fraction off before adding it.
int WholeGearSum(const CharInvenData& hero, RuneBuffArrayType kind);
float PassiveSum(const CharInvenData& hero, PassiveArrayType kind);

}  // namespace crownlane
