#pragma once

namespace crownlane {

struct CharTable;

// The battle point of a hero, which windows show and sort by and the party's rating adds up.

/// The combat numbers of a hero that its battle point reads: those of its battle unit, bonuses included.
struct RatedNumbers {
    float m_DefaultAttack = 0;
    float m_Attack = 0;
    float m_SkillMultiple = 0;
    /// The factor of a critical hit.
    float m_CriticalFactor = 0;
    float m_CriticalPercent = 0;
    /// The hit points, bonuses included.
    double m_HP = 0;
};

/// A hero's attack counts twice, a monster's once.
int BattlePoint(const CharTable& kind, const RatedNumbers& numbers);

}  // namespace crownlane
