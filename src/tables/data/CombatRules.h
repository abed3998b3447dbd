#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>

#include "tables/data/GameTableManager.h"
#include "tables/data/TableEnums.h"

namespace crownlane {

// The rules of a unit's combat numbers that the battle applies and by which the server bounds what a fight can deal.

/// What a class gives a hero before any bonus. Its attack and hit points are factors of its level's.
struct ClassStats {
    float m_Range;
    float m_Interval;
    float m_MoveSpeed;
    float m_AttackFactor;
    double m_HPFactor;
};
const ClassStats& HeroClassStats(ArmyType armyType);

/// The level record that a hero's strength goes by: that of its level, each enchant level counting for ten levels.
const CharLevelTable* StrengthLevelRecord(const GameTableManager& tables, int exp, int enchantLevel);
/// The attack strength of that record; 0 outside the level table.
float LevelAttackStrength(const GameTableManager& tables, int exp, int enchantLevel);

/// The skill record's multiple, raised by the kind's grade, and the hero's skill level on top; no record counts as 0.
float SkillAttackMultiple(const SkillTable* skill, const CharTable& kind, int skillLevel);

/// The damage factor between two elements: water, fire, wind, light, dark and the sixth. 1 for any other number.
float GetElementX(int attacker, int target);
/// The most that an element's advantage multiplies a hit by.
float StrongestElementX();

/// The current values of a unit that its bonuses raise; see `CharStateValue`.
struct CombatStats {
    float m_CurAttackRange = 0;
    float m_DefaultAttackRange = 0;
    float m_CurAttackInterval = 0;
    float m_DefaultAttackInterval = 0;
    float m_CurNormalAttackStr = 0;
    float m_DefaultNormalAttackStr = 0;
    float m_CurCriticalPercent = 0;
    float m_DefaultCriticalPercent = 0;
    float m_CurSkillAttackMultiple = 0;
    float m_DefaultSkillAttackMultiple = 0;
    int m_CuriSkillAttackCountUp = 0;
    int m_DefaultiSkillAttackCountUp = 0;
    float m_CurSkillCoolTime = 0;
    float m_DefaultCurSkillCoolTime = 2;
    float m_CurSkillNeedMP = 0;
    float m_DefaultiSkillNeedMP = 0;
    /// Life steal, in percent of each hit.
    float m_CurSuckPercent = 0;
    float m_DefaultSuckPercent = 0;
    /// The factor of a critical hit.
    float m_fCurCriDamUp = 0;
    float m_fDefaultCriDamUp = 2;
    double m_CurHP = 0;
    /// The maximum, bonuses included.
    double m_BuffDefaultHP = 0;
    double m_DefaultHP = 0;
    float m_CurMoveSpeed = 0;
    float m_DefaultMoveSpeed = 0;
    /// Damage dealt in this battle.
    std::int64_t m_OneStageAttackDamage = 0;
};

// What a hero's runes, weapon and passive and a group's pet add, by the positions of their records. Each `visit` takes
// the effect's kind and its value. Whatever has no record adds nothing.

template <class Visit>
void ForEachRuneEffect(const GameTableManager& tables, std::span<const int> runes, Visit visit) {
    for (const int index : runes) {
        if (const RuneTable* rune = tables.Find_RNT_Table(index)) visit(rune->RuneEffects, rune->RuneEffectsValue);
    }
}

/// The runes, then the special weapon.
template <class Visit>
void ForEachGearEffect(const GameTableManager& tables, std::span<const int> runes, int weapon, Visit visit) {
    ForEachRuneEffect(tables, runes, visit);
    if (const SpecialWeaponTable* record = tables.Find_SWT_Table(weapon)) {
        visit(record->m_WeaponEffect, record->m_WeaponEffectValue);
    }
}

template <class Visit>
void ForEachPassiveEffect(const GameTableManager& tables, int passive, Visit visit) {
    const PassiveTable* record = tables.Find_PSV_Table(passive);
    if (!record) return;
    for (size_t i = 0; i < record->m_iPSVType.size(); ++i) visit(record->m_iPSVType[i], record->m_iPSVValue[i]);
}

template <class Visit>
void ForEachPetEffect(const PetTable* pet, Visit visit) {
    if (!pet) return;
    for (size_t i = 0; i < pet->m_PassiveType.size(); ++i) visit(pet->m_PassiveType[i], pet->m_PassiveValue[i]);
}

// What each of a hero's bonuses adds, by its kind and value. A pet's percentages work on what is there so far.
void AddOption(CombatStats& stats, int option, float value);
void AddGear(CombatStats& stats, RuneBuffArrayType effect, float value);
void AddOwnPassive(CombatStats& stats, PassiveArrayType effect, float value);
void AddPet(CombatStats& stats, PetPassiveArrayType effect, float value);
void AddGroupPassive(CombatStats& stats, PassiveArrayType effect, float value);

/// What a group wears adds to its heroes, by `BuffArrayType`: the best owned piece of every slot of the four classes,
/// without them in the test tower, and the princess's best dress.
using WornBuffs = std::array<float, 100>;
WornBuffs WornBuffsOf(const GameTableManager& tables, bool withEquipment,
                      const std::function<bool(const MaterialMixTable&)>& owns);

/// Equipment buffs come in fours, one for each class: this is the one that `armyType` gets of those that start at
/// `knights`. Rovoduvad counts as a knight; the princess and pets get `None`.
BuffArrayType ClassBuff(BuffArrayType knights, ArmyType armyType);
/// Whether a hero's option is any of those four. Options work whatever class they name.
bool IsClassOption(int option, BuffArrayType knights);

}  // namespace crownlane
