/*
 * Works out an upper bound for a party's damage a second, which a boss fight uses to cut what a
 * client claims. `PartyDamagePerSecond` gathers what the heroes share (worn buffs, pet, haste),
 * adds up each hero's own figure and multiplies the sum by the factors that act on the whole
 * party. Choices lean upwards: penalties to speed and to critical hits stop at a floor, and the
 * princess's skills count at the table's best value.
 */
#include "server/battle/PartyStrength.h"

#include <algorithm>

#include "server/core/Call.h"
#include "server/items/ItemCalls.h"
#include "tables/data/CombatRules.h"

namespace crownlane::server {
namespace {

/// The values of `PrincessSkillTable::m_SkillType` that raise a party's damage.
constexpr int kHaste = 1;
constexpr int kDoubleDamage = 3;
/// What the attack potion multiplies a hit by.
constexpr double kAttackPotion = 1.2;

/// The strongest value of a princess skill of that type in percent, 0 when there is none.
float StrongestPrincessSkill(const GameTableManager& tables, int type) {
    // The whole table is searched, whatever the player has, because a bound must not fall below a
    // real fight.
    float most = 0;
    for (const PrincessSkillTable& skill : tables.m_PST) {
        if (skill.m_SkillType == type) most = std::max(most, skill.m_SkillValue);
    }
    return most;
}

/// One hero's most damage a second, before what the whole party shares.
double HeroDamagePerSecond(const GameTableManager& tables, const Hero& hero, const CharTable& kind,
                           const WornBuffs& worn, const PetTable* pet, float hastePercent) {
    const ClassStats& base = HeroClassStats(kind.m_ArmyType);
    const auto wornBuff = [&](BuffArrayType knights) {
        const BuffArrayType buff = ClassBuff(knights, kind.m_ArmyType);
        // `None` means that the class has no such buff, and must not be used as an index.
        return buff == BuffArrayType::None ? 0 : worn[static_cast<size_t>(buff)];
    };
    CombatStats stats;
    stats.m_CurNormalAttackStr = LevelAttackStrength(tables, hero.m_Exp, hero.m_EnchantLevel) * base.m_AttackFactor +
                                 wornBuff(BuffArrayType::KnightAddATK);
    stats.m_CurSkillAttackMultiple =
        SkillAttackMultiple(tables.Find_SKT_Table(kind.m_SkillIndexs[kSkillSlot]), kind, hero.m_SkillLevel);
    // Set before the effects below, as setting it later would overwrite whatever they add to it.
    stats.m_fCurCriDamUp = stats.m_fDefaultCriDamUp;
    // Speed percentages from worn pieces, haste, options, gear and passives are added together
    // here, because the formula below takes speed from this sum and not from `stats`.
    float speedPercent = wornBuff(BuffArrayType::KnightNormalAttackSpeed) + hastePercent;
    float criticalPercent = 0;
    for (size_t i = 0; i < hero.m_Options.size(); ++i) {
        const auto value = static_cast<float>(hero.m_OptionValues[i]);
        AddOption(stats, hero.m_Options[i], value);
        if (IsClassOption(hero.m_Options[i], BuffArrayType::KnightNormalAttackSpeed)) speedPercent += value;
    }
    ForEachGearEffect(tables, hero.m_Runes, hero.m_Weapon, [&](RuneBuffArrayType effect, float value) {
        AddGear(stats, effect, value);
        if (effect == RuneBuffArrayType::AttackSpeed) speedPercent += value;
    });
    ForEachPassiveEffect(tables, hero.m_Passive, [&](PassiveArrayType effect, float value) {
        AddOwnPassive(stats, effect, value);
        if (effect == PassiveArrayType::AttackSpeed) speedPercent += value;
        if (effect == PassiveArrayType::AddATKPercent) criticalPercent += value;
    });
    ForEachPetEffect(pet, [&](PetPassiveArrayType effect, float value) { AddPet(stats, effect, value); });
    // An interval of 2 seconds and 50 percent give 1.5 / 2 = 0.75 attacks a second. A negative sum
    // counts as 0.
    const double attacksPerSecond = (1 + std::max(speedPercent, 0.0f) / 100) / base.m_Interval;
    const double critical = std::max(1.0, stats.m_fCurCriDamUp * (1 + criticalPercent / 100.0));
    // A skill multiple of 3 with 0.75 attacks makes 3.75 hits' worth a second; at strength 100 and
    // a critical factor of 2 that is 750.
    const double multiples = std::max(stats.m_CurSkillAttackMultiple, 0.0f) + attacksPerSecond;
    return std::max(stats.m_CurNormalAttackStr, 0.0f) * multiples * critical;
}

}  // namespace

double PartyDamagePerSecond(const Call& call) {
    const GameTableManager& tables = call.tables;
    const Account& account = call.account;
    const WornBuffs worn = WornBuffsOf(tables, true, [&](const MaterialMixTable& recipe) {
        return OwnsPiece(account.m_Belongings.m_Equipment, recipe);
    });
    const PetTable* pet = tables.Find_PET_Table(account.m_Decks.m_Pet);
    const float haste = StrongestPrincessSkill(tables, kHaste);
    double sum = 0;
    for (const int uniqueIndex : account.m_Decks.m_Party) {
        const auto owned = account.m_Heroes.find(uniqueIndex);
        // A slot whose hero the account does not own adds nothing.
        if (owned == account.m_Heroes.end()) continue;
        if (const CharTable* kind = tables.Find_CHT_Table(owned->second.m_CharIndex)) {
            sum += HeroDamagePerSecond(tables, owned->second, *kind, worn, pet, haste);
        }
    }
    // A skill of 50 percent gives a factor of 1.5, and no skill gives 1.
    const double princess = 1 + StrongestPrincessSkill(tables, kDoubleDamage) / 100;
    return sum * StrongestElementX() * princess * kAttackPotion;
}

}  // namespace crownlane::server
