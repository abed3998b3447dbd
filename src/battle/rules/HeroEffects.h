#pragma once

#include <span>

#include "frame/Main.h"
#include "tables/CharInvenData.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {

// What a hero's runes, weapon and passive and a group's pet add. Each `visit` takes the effect's kind and its value.
// Whatever has no record adds nothing.

template <class Visit>
void ForEachRuneEffect(const CharInvenData& hero, Visit visit) {
    for (const int index : hero.m_RuneIndexes) {
        const RuneTable* rune = Main::m_GameTableManager->Find_RNT_Table(index);
        if (rune) visit(rune->RuneEffects, rune->RuneEffectsValue);
    }
}

/// The runes, then the special weapon.
template <class Visit>
void ForEachGearEffect(const CharInvenData& hero, Visit visit) {
    ForEachRuneEffect(hero, visit);
    const SpecialWeaponTable* weapon = Main::m_GameTableManager->Find_SWT_Table(hero.m_SpecialWeaponIndex);
    if (weapon) visit(weapon->m_WeaponEffect, weapon->m_WeaponEffectValue);
}

template <class Visit>
void ForEachPassiveEffect(const CharInvenData& hero, Visit visit) {
    const PassiveTable* passive = Main::m_GameTableManager->Find_PSV_Table(hero.m_PassiveIndex);
    if (!passive) return;
    for (size_t i = 0; i < passive->m_iPSVType.size(); ++i) visit(passive->m_iPSVType[i], passive->m_iPSVValue[i]);
}

template <class Visit>
void ForEachPassiveEffect(std::span<const HeroPtr> group, Visit visit) {
    for (const HeroPtr& hero : group) {
        if (hero) ForEachPassiveEffect(*hero, visit);
    }
}

template <class Visit>
void ForEachPetEffect(const PetTable* pet, Visit visit) {
    if (!pet) return;
    for (size_t i = 0; i < pet->m_PassiveType.size(); ++i) visit(pet->m_PassiveType[i], pet->m_PassiveValue[i]);
}

float GearSum(const CharInvenData& hero, RuneBuffArrayType kind);
/// Cuts each value's fraction off before adding it.
int WholeGearSum(const CharInvenData& hero, RuneBuffArrayType kind);
float PassiveSum(const CharInvenData& hero, PassiveArrayType kind);

/// Equipment buffs come in fours, one for each class: this is the one that `armyType` gets of those that start at
/// `knights`. Rovoduvad counts as a knight; the princess and pets get `None`.
BuffArrayType ClassBuff(BuffArrayType knights, ArmyType armyType);
/// Whether a hero's option is any of those four. Options work whatever class they name.
bool IsClassOption(int option, BuffArrayType knights);

}  // namespace crownlane
