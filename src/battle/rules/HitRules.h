#pragma once

#include <span>

#include "tables/CharInvenData.h"

namespace crownlane {

struct AttackData;
struct CharStateValue;
struct SkillTable;

// The arithmetic of a hit, from the attacker's numbers to what the target loses. It changes no unit.

/// One of an attack's hits before the critical roll.
float HitStrength(const CharStateValue& attacker, const SkillTable& skill, bool isSkill);
/// Runes and weapons add hits only to an attack that has several.
int HitCount(const CharInvenData& attacker, const SkillTable& skill);
double CriticalStrength(double strength, const CharStateValue& attacker);
/// Each healing passive in the group raises what the ones before it have left.
double BoostedHeal(double amount, std::span<const HeroPtr> group);

/// All that protects a unit, with chances in percent.
struct Defences {
    static Defences Of(const CharInvenData& hero, std::span<const HeroPtr> group, const PetTable* pet);

    int m_ReturnChance = 0;
    /// How many critical hits it blocks in a battle.
    int m_CriticalBlocks = 0;
    float m_ReducePercent = 0;
    /// Against a projectile's first hit only.
    int m_DodgeChance = 0;
};

/// A hit with the element's factor, and what it would be without.
struct Damage {
    void Reduce(float percent);

    double m_Amount = 0;
    double m_WithoutElement = 0;
};

/// Mana that each of the hero's hits moves from the target's group to its own.
float StolenMana(const CharInvenData& attacker);

}  // namespace crownlane
