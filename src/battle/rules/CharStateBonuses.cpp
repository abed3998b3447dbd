#include "base/Numbers.h"
#include "battle/field/BattleManager.h"
#include "battle/rules/CharStateValue.h"
#include "battle/rules/HeroEffects.h"
#include "battle/stage/Stage.h"

namespace crownlane {
namespace {

void AddSkill(CharStateValue& block, const CharInvenData& hero) {
    const CharTable& kind = *hero.pCHT;
    const SkillTable* skill = Main::m_GameTableManager->Find_SKT_Table(kind.m_SkillIndexs[kSkillSlot]);
    const float multiple = skill ? skill->m_AttackMultiple : 0;
    block.m_DefaultSkillAttackMultiple = multiple;
    block.m_CurSkillAttackMultiple = multiple + multiple / 100 * static_cast<float>(20 * kind.m_DefaultGrade - 20);
    block.m_CurSkillAttackMultiple += static_cast<float>(hero.m_SkillLevel) * 0.02f;
    block.m_DefaultiSkillNeedMP = skill ? BattleManager::GetSkillNeedMP(kind.m_ArmyType, *skill) : 0;
    block.m_CurSkillNeedMP = block.m_DefaultiSkillNeedMP;
}

void AddEquipment(CharStateValue& block, ArmyType armyType) {
    using enum BuffArrayType;
    const auto buff = [&](BuffArrayType knights) {
        return Main::m_BattleManager->GetBuffStateValue(ClassBuff(knights, armyType), block.m_isAlly, block.m_Group);
    };
    block.m_CurNormalAttackStr += buff(KnightAddATK);
    block.m_CurHP += buff(KnightAddHP);
    block.m_CurCriticalPercent += buff(KnightCriticalPercentUp);
    block.m_CurSkillNeedMP -= buff(KnightSkillMpReduceValue);
    if (armyType == ArmyType::Knight || armyType == ArmyType::Rovoduvad) {
        block.m_CurSuckPercent += buff(KnightSuckbloodPercent);
    }
}

void AddOption(CharStateValue& block, int option, float value) {
    using enum BuffArrayType;
    if (IsClassOption(option, KnightCriticalPercentUp)) block.m_CurCriticalPercent += value;
    if (IsClassOption(option, KnightAddATK)) block.m_CurNormalAttackStr += value;
    if (option == static_cast<int>(KnightSuckbloodPercent)) block.m_CurSuckPercent += value;
    if (IsClassOption(option, KnightSkillMpReduceValue)) block.m_CurSkillNeedMP -= value;
    if (IsClassOption(option, KnightAddHP)) block.m_CurHP += value;
}

void AddGear(CharStateValue& block, RuneBuffArrayType effect, float value) {
    switch (effect) {
        using enum RuneBuffArrayType;
        case SkillCoolTime: block.m_CurSkillCoolTime -= value; break;
        case CriticalPercentUp: block.m_CurCriticalPercent += value; break;
        case AddATK: block.m_CurNormalAttackStr += value; break;
        case AddHP: block.m_CurHP += value; break;
        case CriticalDamageUp: block.m_fCurCriDamUp += value / 100; break;
        case SuckbloodPercent: block.m_CurSuckPercent += value; break;
        case SkillAttackMultiple: block.m_CurSkillAttackMultiple += value; break;
        case SkillAttackCountUp: block.m_CuriSkillAttackCountUp += ToInt(value); break;
        case MpReduceValue: block.m_CurSkillNeedMP -= value; break;
        default: break;
    }
}

void AddOwnPassive(CharStateValue& block, PassiveArrayType effect, float value) {
    switch (effect) {
        using enum PassiveArrayType;
        case ReduceSkillMP: block.m_CurSkillNeedMP -= value; break;
        case IncreaseSkillMP: block.m_CurSkillNeedMP += value; break;
        case AddATK: block.m_CurNormalAttackStr += value; break;
        case AddHP: block.m_CurHP += value; break;
        case SkillAttackMultiple: block.m_CurSkillAttackMultiple += value; break;
        case CriticalPercentUp: block.m_CurCriticalPercent += value; break;
        case SkillCoolTime: block.m_CurSkillCoolTime -= value; break;
        case CriticalDamageUp: block.m_fCurCriDamUp += value / 100; break;
        default: break;
    }
}

void AddPet(CharStateValue& block, PetPassiveArrayType effect, float value) {
    switch (effect) {
        using enum PetPassiveArrayType;
        case AddHPPercent: block.m_CurHP += block.m_CurHP * value / 100; break;
        case AttackDamagePercentUp: block.m_CurNormalAttackStr += block.m_CurNormalAttackStr * value / 100; break;
        case SuckbloodPercent: block.m_CurSuckPercent += value; break;
        case CriticalPercentUp: block.m_CurCriticalPercent += value; break;
        default: break;
    }
}

void AddGroupPassive(CharStateValue& block, PassiveArrayType effect, float value) {
    if (effect == PassiveArrayType::AllyReduceSkillMP) block.m_CurSkillNeedMP -= value;
    if (effect == PassiveArrayType::AllyCriticalPercentUp) block.m_CurCriticalPercent += value;
}

}  // namespace

void CharStateValue::Reset() {
    const CharInvenData& hero = *m_pCharInvenData;
    const BattleManager& battle = *Main::m_BattleManager;
    m_CurAttackRange = m_DefaultAttackRange;
    m_CurAttackInterval = m_DefaultAttackInterval;
    m_CurNormalAttackStr = m_DefaultNormalAttackStr;
    m_CurCriticalPercent = m_DefaultCriticalPercent;
    m_fCurCriDamUp = m_fDefaultCriDamUp;
    m_CurMoveSpeed = m_DefaultMoveSpeed;
    m_CurHP = m_DefaultHP;
    m_CuriSkillAttackCountUp = m_DefaultiSkillAttackCountUp;
    m_CurSkillCoolTime = m_DefaultCurSkillCoolTime;
    m_CurSuckPercent = m_DefaultSuckPercent;
    m_OneStageAttackDamage = 0;

    // The order counts: the pet's percentages work on all the flat bonuses before them.
    AddSkill(*this, hero);
    AddEquipment(*this, hero.pCHT->m_ArmyType);
    if (Main::m_Stage->m_StageType != StageType::TestTower) {
        for (size_t i = 0; i < hero.m_BuffIndex.size(); ++i) {
            AddOption(*this, hero.m_BuffIndex[i], static_cast<float>(hero.m_BuffValue[i]));
        }
    }
    ForEachGearEffect(hero, std::bind_front(AddGear, std::ref(*this)));
    ForEachPassiveEffect(hero, std::bind_front(AddOwnPassive, std::ref(*this)));
    ForEachPetEffect(battle.GroupPet(m_isAlly, m_Group), std::bind_front(AddPet, std::ref(*this)));
    ForEachPassiveEffect(battle.GroupHeroes(m_isAlly, m_Group), std::bind_front(AddGroupPassive, std::ref(*this)));
    m_BuffDefaultHP = m_CurHP;
}

}  // namespace crownlane
