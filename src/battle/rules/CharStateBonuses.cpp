/*
 * Rebuilds a unit's current combat values by copying the defaults and then adding each source of
 * bonuses in a fixed order. Starting from the defaults keeps repeated calls from stacking bonuses.
 * SetDefaultState must have run before, because the hero, side and group that it stores decide
 * which bonuses apply.
 */
#include "battle/field/BattleManager.h"
#include "battle/rules/CharStateValue.h"
#include "battle/rules/HeroEffects.h"
#include "battle/stage/Stage.h"

namespace crownlane {
namespace {

// Sets the skill's mana price outright, so it has to run before AddEquipment subtracts from it.
// Without a skill record the price and the default multiple are 0.
void AddSkill(CharStateValue& block, const CharInvenData& hero) {
    const CharTable& kind = *hero.pCHT;
    const SkillTable* skill = Main::m_GameTableManager->Find_SKT_Table(kind.m_SkillIndexs[kSkillSlot]);
    block.m_DefaultSkillAttackMultiple = skill ? skill->m_AttackMultiple : 0;
    block.m_CurSkillAttackMultiple = SkillAttackMultiple(skill, kind, hero.m_SkillLevel);
    block.m_DefaultiSkillNeedMP = skill ? BattleManager::GetSkillNeedMP(kind.m_ArmyType, *skill) : 0;
    block.m_CurSkillNeedMP = block.m_DefaultiSkillNeedMP;
}

void AddEquipment(CharStateValue& block, ArmyType armyType) {
    using enum BuffArrayType;
    // Callers name a buff by its knight kind, and ClassBuff receives the unit's own army type
    // along with it.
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
    // The test tower leaves these options out, but the gear, passives and pet below still count
    // there. The two lists run in parallel, so every index needs a value.
    if (Main::m_Stage->m_StageType != StageType::TestTower) {
        for (size_t i = 0; i < hero.m_BuffIndex.size(); ++i) {
            AddOption(*this, hero.m_BuffIndex[i], static_cast<float>(hero.m_BuffValue[i]));
        }
    }
    // std::ref matters here: bind_front would otherwise store a copy of the block, and the bonuses
    // would be lost with it.
    ForEachGearEffect(hero, std::bind_front(AddGear, std::ref(*this)));
    ForEachPassiveEffect(hero, std::bind_front(AddOwnPassive, std::ref(*this)));
    ForEachPetEffect(battle.GroupPet(m_isAlly, m_Group), std::bind_front(AddPet, std::ref(*this)));
    ForEachPassiveEffect(battle.GroupHeroes(m_isAlly, m_Group), std::bind_front(AddGroupPassive, std::ref(*this)));
    // Taken after the last bonus, this is the full HP that HPFraction divides by. A unit therefore
    // stands at full health after a Reset.
    m_BuffDefaultHP = m_CurHP;
}

}  // namespace crownlane
