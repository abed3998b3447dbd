/*
 * Computes the parts of a hit from the numbers and effects of both sides, keeping no state between
 * calls. The attacker's side yields the strength of one hit, the number of hits and the critical
 * strength. For the target, Defences gathers gear, passives, pet and group into plain sums, which
 * the caller then applies.
 */
#include "battle/rules/HitRules.h"

#include <cmath>

#include "base/Numbers.h"
#include "battle/rules/CharStateValue.h"
#include "battle/rules/HeroEffects.h"

namespace crownlane {

float HitStrength(const CharStateValue& attacker, const SkillTable& skill, bool isSkill) {
    // A count of 0 in the table is treated as one hit, which also avoids dividing by zero.
    const int hits = std::max(skill.m_AttackCnt, 1);
    if (!isSkill) return attacker.m_CurNormalAttackStr / static_cast<float>(hits);
    // Extra hits split the skill's total and do not raise it: attack 100, multiple 3 and 2 + 1
    // hits give 300 / 3 = 100 each.
    const int extraHits = hits > 1 ? attacker.m_CuriSkillAttackCountUp : 0;
    return attacker.m_CurNormalAttackStr * attacker.m_CurSkillAttackMultiple / static_cast<float>(hits + extraHits);
}

int HitCount(const CharInvenData& attacker, const SkillTable& skill) {
    if (skill.m_AttackCnt <= 1) return 1;
    return skill.m_AttackCnt + WholeGearSum(attacker, RuneBuffArrayType::SkillAttackCountUp);
}

// The percentages compound in the order visited: 100 with +20 and then -10 becomes 108, and a
// critical factor of 1.5 makes that 162.
double CriticalStrength(double strength, const CharStateValue& attacker) {
    ForEachPassiveEffect(*attacker.m_pCharInvenData, [&](PassiveArrayType effect, float value) {
        if (effect == PassiveArrayType::RedeceATKPercent) strength *= 1 - value / 100;
        if (effect == PassiveArrayType::AddATKPercent) strength *= 1 + value / 100;
    });
    return strength * attacker.m_fCurCriDamUp;
}

double BoostedHeal(double amount, std::span<const HeroPtr> group) {
    ForEachPassiveEffect(group, [&](PassiveArrayType effect, float value) {
        // Two passives of 10 percent turn 100 into 121.
        if (effect == PassiveArrayType::IncreaseAllyHealPercent) amount += amount * value / 100;
    });
    return amount;
}

Defences Defences::Of(const CharInvenData& hero, std::span<const HeroPtr> group, const PetTable* pet) {
    Defences sum;
    ForEachGearEffect(hero, [&](RuneBuffArrayType effect, float value) {
        using enum RuneBuffArrayType;
        if (effect == DamageReturnPercent) sum.m_ReturnChance += ToInt(value);
        if (effect == CriticalDefence) sum.m_CriticalBlocks += ToInt(value);
        // Gear loses its fraction here while the passives below keep theirs, so 5.5 from each
        // makes 10.5. The sum itself has no upper limit.
        if (effect == ReduceDamage) sum.m_ReducePercent += std::trunc(value);
        if (effect == IgnoreDamage) sum.m_DodgeChance += ToInt(value);
    });
    ForEachPassiveEffect(hero, [&](PassiveArrayType effect, float value) {
        if (effect == PassiveArrayType::ReduceDamage) sum.m_ReducePercent += value;
        if (effect == PassiveArrayType::DamageReturnPercent) sum.m_ReturnChance += ToInt(value);
    });
    ForEachPetEffect(pet, [&](PetPassiveArrayType effect, float value) {
        if (effect == PetPassiveArrayType::DamageReturnPercent) sum.m_ReturnChance += ToInt(value);
        if (effect == PetPassiveArrayType::CriticalDefence) sum.m_CriticalBlocks += ToInt(value);
    });
    // Counts the passives of every hero in the group, whichever of them is being hit.
    ForEachPassiveEffect(group, [&](PassiveArrayType effect, float value) {
        if (effect == PassiveArrayType::ReduceAllyDamage) sum.m_ReducePercent += value;
    });
    return sum;
}

void Damage::Reduce(float percent) {
    // More than all of it would turn the hit into a heal.
    percent = std::min(percent, 100.0f);
    m_Amount -= m_Amount * percent / 100;
    m_WithoutElement -= m_Amount * percent / 100;
}

float StolenMana(const CharInvenData& attacker) {
    return GearSum(attacker, RuneBuffArrayType::GetEnemeyMP) -
           PassiveSum(attacker, PassiveArrayType::SkillCriGetEnemyMP);
}

}  // namespace crownlane
