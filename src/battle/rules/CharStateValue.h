#pragma once

#include <cstdint>

#include "tables/data/RatingRules.h"

namespace crownlane {

struct CharInvenData;

/// The combat numbers of one unit: the defaults that its level and the kind of battle give it, and the current values
/// with all its bonuses. It reads the stage and the groups as they stand, also when it only rates a hero for a window.
struct CharStateValue {
    /// The hero needs its character record, and must outlive every later `Reset`.
    void SetDefaultState(const CharInvenData& hero, bool isAlly, int group, bool isEndLine);
    /// Works the current values out afresh. Nothing is clamped: a price or cool time may end below zero.
    void Reset();

    /// What the battle point of the unit's hero reads.
    RatedNumbers Rated() const;

    float HPFraction() const { return static_cast<float>(m_CurHP / m_BuffDefaultHP); }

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
    const CharInvenData* m_pCharInvenData = nullptr;
    bool m_isEndLineBoss = false;
    int m_SettingCharLevel = 0;
    bool m_isAlly = false;
    int m_Group = 0;
};

/// The numbers of a hero of the player's as it would stand in the current stage, with the bonuses of the first group.
RatedNumbers RateHero(const CharInvenData& hero);

}  // namespace crownlane
