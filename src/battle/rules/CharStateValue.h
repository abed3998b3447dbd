#pragma once

#include "tables/data/CombatRules.h"
#include "tables/data/RatingRules.h"

namespace crownlane {

struct CharInvenData;

/// The combat numbers of one unit: the defaults that its level and the kind of battle give it, and the current values
/// with all its bonuses. It reads the stage and the groups as they stand, also when it only rates a hero for a window.
struct CharStateValue : CombatStats {
    /// The hero needs its character record, and must outlive every later `Reset`.
    void SetDefaultState(const CharInvenData& hero, bool isAlly, int group, bool isEndLine);
    /// Works the current values out afresh. Nothing is clamped: a price or cool time may end below zero.
    void Reset();

    /// What the battle point of the unit's hero reads.
    RatedNumbers Rated() const;

    float HPFraction() const { return static_cast<float>(m_CurHP / m_BuffDefaultHP); }

    const CharInvenData* m_pCharInvenData = nullptr;
    bool m_isEndLineBoss = false;
    int m_SettingCharLevel = 0;
    bool m_isAlly = false;
    int m_Group = 0;
};

/// The numbers of a hero of the player's as it would stand in the current stage, with the bonuses of the first group.
RatedNumbers RateHero(const CharInvenData& hero);

}  // namespace crownlane
