/*
 * Holds the combat arithmetic: class base numbers, level strength, element factors and the bonuses
 * that gear, options, passives and pets bring. The functions that look things up return plain
 * values, while the Add functions each apply one effect to a CombatStats that the caller passes
 * from one to the next. Most effects add or subtract a fixed amount, but AddPet takes a percentage
 * of what has been gathered so far, so the order of calls changes the result.
 */
#include "tables/data/CombatRules.h"

#include <algorithm>
#include <array>

#include "base/Numbers.h"
#include "tables/data/GameTableManager.h"
#include "tables/data/LevelRules.h"

namespace crownlane {
namespace {

constexpr int kLevelsPerEnchant = 10;
constexpr int kEquipmentSlots = 4;

// clang-format off
constexpr std::array<std::array<float, 6>, 6> kElementFactors{{
    // water  fire    wind    light  dark   sixth
    {1,       1.5f,   0.75f,  1,     1,     1},
    {0.75f,   1,      1.5f,   1,     1,     1},
    {1.5f,    0.75f,  1,      1,     1,     1},
    {1.125f,  1.125f, 1.125f, 1,     1.5f,  1},
    {1,       1,      1,      1.5f,  1,     1},
    {1.25f,   1.25f,  1.25f,  1.25f, 1.25f, 1},
}};

// By `ArmyType`.
constexpr ClassStats kHeroStats[] = {
    {260,  0.25f, 300, 0.5f,  3},
    {1200, 1.4f,  300, 8,     2},
    {600,  2.5f,  300, 7,     1},
    {600,  2,     300, 2,     1},
    {500,  2,     300, 2.25f, 1},
    {500,  1,     300, 2.25f, 1},
    {260,  0.25f, 330, 0.25f, 6},
};
// clang-format on

}  // namespace

const ClassStats& HeroClassStats(ArmyType armyType) {
    // An army type past the table gets the last row. A negative one becomes a huge size_t and ends
    // there too.
    return kHeroStats[std::min(static_cast<size_t>(armyType), std::size(kHeroStats) - 1)];
}

// Each enchant level counts as ten levels: level 25 with enchant level 2 reads the record of level
// 45. Callers must handle null for a level without a record.
const CharLevelTable* StrengthLevelRecord(const GameTableManager& tables, int exp, int enchantLevel) {
    const double enchantLevels = static_cast<double>(enchantLevel) * kLevelsPerEnchant;
    return tables.Find_LVT_Table(ToInt(LevelAt(tables, exp) + enchantLevels));
}

float LevelAttackStrength(const GameTableManager& tables, int exp, int enchantLevel) {
    const CharLevelTable* level = StrengthLevelRecord(tables, exp, enchantLevel);
    return level ? 2 * static_cast<float>(level->m_iNextLevelNeedExp) : 0;
}

// Each default grade above the first adds 20 percent of the skill's multiple, and each skill level
// adds a flat 0.02. A multiple of 2 at grade 3 and skill level 5 gives 2 + 0.8 + 0.1 = 2.9.
// Without a skill only the skill level's part remains.
float SkillAttackMultiple(const SkillTable* skill, const CharTable& kind, int skillLevel) {
    const float multiple = skill ? skill->m_AttackMultiple : 0;
    return multiple + multiple / 100 * static_cast<float>(20 * kind.m_DefaultGrade - 20) +
           static_cast<float>(skillLevel) * 0.02f;
}

// The row is the attacker and the column the target, so the two are not interchangeable: water on
// fire gives 1.5, fire on water 0.75. An element outside the table is neutral.
float GetElementX(int attacker, int target) {
    return InRange(attacker, kElementFactors) && InRange(target, kElementFactors) ? kElementFactors[attacker][target]
                                                                                  : 1;
}

float StrongestElementX() {
    float most = 1;
    for (const auto& row : kElementFactors) most = std::max(most, *std::ranges::max_element(row));
    return most;
}

// Sums the buffs of the best owned piece for each of four classes and four slots. The princess's
// single piece counts even when withEquipment is false.
WornBuffs WornBuffsOf(const GameTableManager& tables, bool withEquipment,
                      const std::function<bool(const MaterialMixTable&)>& owns) {
    WornBuffs buffs{};
    const auto wear = [&](ArmyType armyType, int slot) {
        const MaterialMixTable* item = tables.FindBestPiece(armyType, slot, owns);
        if (!item) return;
        for (const auto& buff : item->m_BuffInfo) {
            // Equal buffs of several pieces add up, and an index outside the array is skipped
            // rather than written.
            if (InRange(buff.m_BuffIndex, buffs)) buffs[buff.m_BuffIndex] += buff.m_EffectValue;
        }
    };
    if (withEquipment) {
        for (const ArmyType armyType : {ArmyType::Knight, ArmyType::Archer, ArmyType::Magician, ArmyType::Healer}) {
            for (int slot = 0; slot < kEquipmentSlots; ++slot) wear(armyType, slot);
        }
    }
    wear(ArmyType::Princess, 0);
    return buffs;
}

// A class option matches for any class from knight to healer, because IsClassOption tests the
// whole run; the hero's own class is not compared here.
void AddOption(CombatStats& stats, int option, float value) {
    using enum BuffArrayType;
    if (IsClassOption(option, KnightCriticalPercentUp)) stats.m_CurCriticalPercent += value;
    if (IsClassOption(option, KnightAddATK)) stats.m_CurNormalAttackStr += value;
    if (option == static_cast<int>(KnightSuckbloodPercent)) stats.m_CurSuckPercent += value;
    if (IsClassOption(option, KnightSkillMpReduceValue)) stats.m_CurSkillNeedMP -= value;
    if (IsClassOption(option, KnightAddHP)) stats.m_CurHP += value;
}

void AddGear(CombatStats& stats, RuneBuffArrayType effect, float value) {
    switch (effect) {
        using enum RuneBuffArrayType;
        case SkillCoolTime: stats.m_CurSkillCoolTime -= value; break;
        case CriticalPercentUp: stats.m_CurCriticalPercent += value; break;
        case AddATK: stats.m_CurNormalAttackStr += value; break;
        case AddHP: stats.m_CurHP += value; break;
        // The value is a percentage and the field a fraction: 25 adds 0.25.
        case CriticalDamageUp: stats.m_fCurCriDamUp += value / 100; break;
        case SuckbloodPercent: stats.m_CurSuckPercent += value; break;
        case SkillAttackMultiple: stats.m_CurSkillAttackMultiple += value; break;
        case SkillAttackCountUp: stats.m_CuriSkillAttackCountUp += ToInt(value); break;
        case MpReduceValue: stats.m_CurSkillNeedMP -= value; break;
        default: break;
    }
}

// Effects meant for allies fall to the default; AddGroupPassive handles those.
void AddOwnPassive(CombatStats& stats, PassiveArrayType effect, float value) {
    switch (effect) {
        using enum PassiveArrayType;
        case ReduceSkillMP: stats.m_CurSkillNeedMP -= value; break;
        case IncreaseSkillMP: stats.m_CurSkillNeedMP += value; break;
        case AddATK: stats.m_CurNormalAttackStr += value; break;
        case AddHP: stats.m_CurHP += value; break;
        case SkillAttackMultiple: stats.m_CurSkillAttackMultiple += value; break;
        case CriticalPercentUp: stats.m_CurCriticalPercent += value; break;
        case SkillCoolTime: stats.m_CurSkillCoolTime -= value; break;
        case CriticalDamageUp: stats.m_fCurCriDamUp += value / 100; break;
        default: break;
    }
}

void AddPet(CombatStats& stats, PetPassiveArrayType effect, float value) {
    switch (effect) {
        using enum PetPassiveArrayType;
        // Works on the HP gathered so far. With 1000 HP, a flat 200 and a pet of 10 percent,
        // adding the flat bonus first gives 1320, adding it last 1300. The attack below behaves
        // alike.
        case AddHPPercent: stats.m_CurHP += stats.m_CurHP * value / 100; break;
        case AttackDamagePercentUp: stats.m_CurNormalAttackStr += stats.m_CurNormalAttackStr * value / 100; break;
        case SuckbloodPercent: stats.m_CurSuckPercent += value; break;
        case CriticalPercentUp: stats.m_CurCriticalPercent += value; break;
        default: break;
    }
}

void AddGroupPassive(CombatStats& stats, PassiveArrayType effect, float value) {
    if (effect == PassiveArrayType::AllyReduceSkillMP) stats.m_CurSkillNeedMP -= value;
    if (effect == PassiveArrayType::AllyCriticalPercentUp) stats.m_CurCriticalPercent += value;
}

// Turns the knights' option into that of another class by using the army type as an offset, so the
// options of an effect must stand in ArmyType order. Rovoduvad shares the knights' option.
BuffArrayType ClassBuff(BuffArrayType knights, ArmyType armyType) {
    if (armyType == ArmyType::Rovoduvad) return knights;
    if (armyType < ArmyType::Knight || armyType > ArmyType::Healer) return BuffArrayType::None;
    return static_cast<BuffArrayType>(static_cast<int>(knights) + static_cast<int>(armyType));
}

// Accepts the unbroken run from the knights' option to the healers', both included, so no other
// option may stand between them.
bool IsClassOption(int option, BuffArrayType knights) {
    return option >= static_cast<int>(knights) && option <= static_cast<int>(ClassBuff(knights, ArmyType::Healer));
}

}  // namespace crownlane
