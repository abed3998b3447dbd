/*
 * Applies princess skills to one group of one side and works out the modifiers that fights read
 * from them. OnPrincessSkill writes into the group's ArtifactState and starts the effects;
 * OffPrincessSkill must get the same side, group and skill, since the skill's type picks what is
 * undone. The GetArtifact methods read the state by the unit's slot, while monsters bypass it with
 * fixed values or a speed of their own. Attack speed and mana price are computed afresh on each
 * call from gear, passives and tables.
 */
#include <cmath>

#include "battle/field/BattleMPManager.h"
#include "battle/field/BattleManager.h"
#include "battle/rules/HeroEffects.h"
#include "battle/stage/Stage.h"
#include "battle/unit/Heron.h"
#include "frame/EffectPack.h"
#include "tables/data/StageRules.h"

namespace crownlane {
namespace {

/// The values of `PrincessSkillTable::m_SkillType`.
enum PrincessSkill { kHaste = 1, kGuard, kDoubleDamage, kMana, kCritical };

constexpr std::string_view kPrincessCastEffect = "3D_Recovery_04";
constexpr int kFirstSlowStarter = 222;
constexpr int kLastSlowStarter = 225;

// Mana has no lasting effect and gives an empty name. Callers must test for that, because
// ShowPrincessSkillEffects takes an empty name as "stop them all" when hiding.
std::string_view EffectOf(const PrincessSkillTable& skill) {
    switch (skill.m_SkillType) {
        case kHaste:
        case kCritical: return "heist";
        case kGuard: return "guard";
        case kDoubleDamage: return "2xattack";
        default: return {};
    }
}

/// The four classes' entries that a haste or critical skill raises.
std::span<float> RaisedEntries(std::array<float, 100>& buffs, const PrincessSkillTable& skill) {
    using enum BuffArrayType;
    const BuffArrayType first = skill.m_SkillType == kHaste ? KnightNormalAttackSpeed : KnightCriticalPercentUp;
    // Relies on the four class entries standing next to each other in BuffArrayType, with the
    // knight's first.
    return std::span(buffs).subspan(static_cast<size_t>(first), 4);
}

}  // namespace

void BattleManager::OnPrincessSkill(bool isAlly, int group, const PrincessSkillTable& skill) {
    SetPrincessAni(HeronClip::kSkill, isAlly, group);
    ArtifactState& state = GetArtifactState(isAlly, group);
    switch (skill.m_SkillType) {
        case kHaste:
        case kCritical:
            // Adds to what is there, so with an entry at 10 a skill value of 20 gives 30.
            for (float& entry : RaisedEntries(state.m_fMultiple, skill)) entry += skill.m_SkillValue;
            break;
        case kGuard: state.m_isGod = true; break;
        case kDoubleDamage: state.m_DamageMultiple = skill.m_SkillValue; break;
        // Paid out once, which is why OffPrincessSkill has no case for it.
        case kMana: Main::m_BattleMPManager->AddMP(isAlly, group, skill.m_SkillValue); break;
    }
    if (const auto effect = EffectOf(skill); !effect.empty()) ShowPrincessSkillEffects(isAlly, group, true, effect);
}

void BattleManager::OffPrincessSkill(bool isAlly, int group, const PrincessSkillTable& skill) {
    ArtifactState& state = GetArtifactState(isAlly, group);
    switch (skill.m_SkillType) {
        case kHaste:
        case kCritical:
            // Copies the defaults back instead of subtracting the skill's value, so everything
            // added to these four entries goes at once. Haste and critical use different entries,
            // so ending one leaves the other alone.
            std::ranges::copy(RaisedEntries(state.m_fDefaultMultiple, skill),
                              RaisedEntries(state.m_fMultiple, skill).begin());
            break;
        case kGuard: state.m_isGod = false; break;
        case kDoubleDamage: state.m_DamageMultiple = 1; break;
    }
    if (const auto effect = EffectOf(skill); !effect.empty()) ShowPrincessSkillEffects(isAlly, group, false, effect);
}

void BattleManager::OffAllPrincessSkill() {
    for (ArtifactState& state : m_CharBuffState) {
        state.m_DamageMultiple = 1;
        state.BuffReset();
    }
}

void BattleManager::SetPrincessAni(std::string_view name, bool isAlly, int group) {
    for (Heron* unit : m_UnitList) {
        if (unit->isDie() || unit->m_ArmyType != ArmyType::Princess || !unit->IsIn(isAlly, group)) continue;
        // From its start, so that the clip's end event, which lets her walk on, is sure to come.
        unit->SetAnimation(name, true);
        // Marks her as busy for the length of the clip; SetInstantAttack passes over units marked
        // this way.
        unit->m_isAttcking = true;
        unit->m_HitEffectPack->PlayEffect(kPrincessCastEffect);
    }
}

void BattleManager::ShowPrincessSkillEffects(bool isAlly, int group, bool show, std::string_view effect) {
    for (Heron* unit : m_UnitList) {
        if (!unit->IsLivingFighter() || !unit->IsIn(isAlly, group)) continue;
        if (show) {
            unit->m_PrincessEffectPack->PlayEffect(effect);
        } else if (effect.empty()) {
            // An empty name ends all princess effects of the unit, a given name only that one.
            unit->m_PrincessEffectPack->StopEffects();
        } else {
            unit->m_PrincessEffectPack->StopEffect(effect);
        }
    }
}

void BattleManager::SetInstantAttack(bool isAlly) {
    for (Heron* unit : m_UnitList) {
        // Clears the wait before the next blow. A unit in the middle of an attack is left out, so
        // its running attack is not disturbed.
        if (unit->IsLivingFighter() && unit->m_isAlly == isAlly && !unit->m_isAttcking) unit->m_fAttackInterval = 0;
    }
}

bool BattleManager::GetArtifactGodMode(const Heron& unit) const {
    // The monster test comes first, so a monster's slot is not used to look up a group's state.
    return !unit.IsMonster() && m_CharBuffState[unit.Slot()].m_isGod;
}

float BattleManager::GetArtifactCri(const Heron& unit) const {
    return unit.IsMonster() ? 0 : m_CharBuffState[unit.Slot()].m_fCri;
}

float BattleManager::GetArtifactAttackDamageMultiple(const Heron& unit) const {
    // The state holds a percentage on top of the normal damage: a skill value of 100 gives 2, and
    // 50 gives 1.5.
    return unit.IsMonster() ? 1 : m_CharBuffState[unit.Slot()].m_DamageMultiple / 100 + 1;
}

float BattleManager::GetArtifactAttackSpeedBuff(const Heron& unit) const {
    if (unit.IsMonster()) return MonsterAttackSpeed(unit);
    return GetArtifactAttackSpeedBuffEx(*unit.m_pCharInvenData, unit.m_isAlly, unit.m_iGroup);
}

// Sums percentages from group buffs, the hero's own options, gear and passives, then turns them
// into a factor: a sum of 50 gives 1.5. It takes hero data and not a unit, so it also works for a
// hero without one on the field.
float BattleManager::GetArtifactAttackSpeedBuffEx(const CharInvenData& hero, bool isAlly, int group) const {
    constexpr BuffArrayType kSpeeds = BuffArrayType::KnightNormalAttackSpeed;
    if (hero.pCHT->m_isMonster) return 1;

    const BuffArrayType equipment = ClassBuff(kSpeeds, hero.pCHT->m_ArmyType);
    float percent = equipment == BuffArrayType::None ? 1 : GetBuffStateValue(equipment, isAlly, group);
    // In the test tower the hero's own options do not count, while gear and passives still do.
    if (Main::m_Stage->m_StageType != StageType::TestTower) {
        for (size_t i = 0; i < hero.m_BuffIndex.size(); ++i) {
            if (IsClassOption(hero.m_BuffIndex[i], kSpeeds)) percent += static_cast<float>(hero.m_BuffValue[i]);
        }
    }
    percent += GearSum(hero, RuneBuffArrayType::AttackSpeed);
    percent += PassiveSum(hero, PassiveArrayType::AttackSpeed);
    return 1 + percent / 100;
}

// Gives the speed factor of a monster. Only kinds with a skill are slowed by the runes and
// passives of the player's group.
float BattleManager::MonsterAttackSpeed(const Heron& monster) const {
    const Stage& stage = *Main::m_Stage;
    float percent = 100;
    if (monster.Kind().HasSkill()) {
        for (const Hero& hero : GroupHeroes(true, 0)) {
            if (!hero) continue;
            ForEachRuneEffect(*hero, [&](RuneBuffArrayType effect, float value) {
                // Slows multiply instead of adding up: 10 and 20 leave 100 * 0.9 * 0.8 = 72, so
                // several of them below 100 cannot bring the speed to zero.
                if (effect == RuneBuffArrayType::BossAttackSpeedSlow) percent *= 1 - value / 100;
            });
            ForEachPassiveEffect(*hero, [&](PassiveArrayType effect, float value) {
                if (effect == PassiveArrayType::BossAttackSpeedSlow) percent *= 1 - value / 100;
            });
        }
        // Added after the slows, so they do not shrink it: 72 becomes 172.
        if (stage.m_StageType == StageType::TestTower) percent += 100;
    }

    const int kind = monster.Kind().m_Index;
    // Both ends of the range belong to it, and the floor must be an inferno floor as well. Such a
    // monster starts from a quarter of the usual speed plus the current addition.
    const bool startsSlowly =
        kind >= kFirstSlowStarter && kind <= kLastSlowStarter && IsInfernoFloor(stage.GetCurStageTable().m_Floor);
    const float speed = startsSlowly ? 0.25f + m_NewStageBossAttackAniSpeedAdd : 1;
    // Equals speed * percent / 100: a speed of 1 at 72 percent gives 0.72, and 0.25 gives 0.18.
    return speed - (100 - percent) * speed / 100;
}

// Prices a skill by its strength. With factor 1.5, attack multiple 10 and knock-back 100, extra is
// 15 + 3 = 18; several targets make it 31.5. A base price of 20 then gives 20 + 41.5 = 61.5, which
// rounds to 62, or, for a skill on a weak ally, 30.75, which rounds to 31.
float BattleManager::GetSkillNeedMP(ArmyType armyType, const SkillTable& skill) {
    // Indexed by the value of ArmyType, so the order must follow that enum. A type beyond the list
    // counts as 1.
    static constexpr std::array kClassFactors{0.375f, 1.875f, 2.625f, 1.5f, 1.0f, 1.0f, 0.375f};
    const auto army = static_cast<size_t>(armyType);
    // Kept as a whole number, so only full steps of 30 cost anything: 59 counts as 1.
    const int knockBackPrice = skill.m_HitBackForce / 30;
    float extra = (army < kClassFactors.size() ? kClassFactors[army] : 1) * skill.m_AttackMultiple;
    extra += static_cast<float>(knockBackPrice);
    if (skill.m_ArrivePosType == ArrowArrivePosType::EnemyEnd || skill.m_isMultiTarget) extra *= 1.75f;

    // At least 10 is added to the table's price, even when the attack multiple is zero or
    // negative.
    float price = skill.m_NeedMP + std::max(extra + 10, 10.0f);
    if (skill.m_SearchTargetType == SearchTargetType::WeekAlly) price *= 0.5f;
    // Halves go to the even neighbour.
    return std::nearbyint(price);
}

}  // namespace crownlane
