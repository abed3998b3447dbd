#pragma once

#include "tables/data/StageRecords.h"

namespace crownlane {

// Rules of the weekday dungeon that the client and the server both apply.

inline constexpr int kDayDungeonDays = 7;
inline constexpr int kLastDayDungeonFloor = kFirstDayDungeonFloor + kDayDungeonDays - 1;
inline constexpr int kDayDungeonMonsterLevel = 250;
inline constexpr int kDayDungeonMap = 102;
inline constexpr int kFirstDayDungeonGroup = 1001;
/// Every start costs this many raid tickets, a retry too; the rows themselves cost none.
inline constexpr int kDayDungeonTickets = 100;

/// The server's base multipliers of the monsters' attack and hit points, to which each day adds.
inline constexpr float kDayDungeonBaseAttackStr = 1;
inline constexpr float kDayDungeonBaseHP = 1;

constexpr bool IsDayDungeonDay(int day) { return day >= 0 && day < kDayDungeonDays; }

/// Makes that day's row the battle that is fought: its map, its monsters and their level.
constexpr void PrepareDayDungeon(StageStateTable& stage, int day) {
    stage.m_UseMapIndex = kDayDungeonMap;
    stage.m_iMonsterLevel = kDayDungeonMonsterLevel;
    stage.m_iMGT_Index = kFirstDayDungeonGroup + day;
}

/// How much harder the day's monsters hit and how much more they take, over the login's base values.
struct DayDungeonMultipliers {
    float m_AttackStr;
    float m_HP;
};

constexpr DayDungeonMultipliers DayDungeonMultipliersOf(float baseAttackStr, float baseHP, int day) {
    return {baseAttackStr + static_cast<float>(day), baseHP + static_cast<float>(day) * 0.5f};
}

}  // namespace crownlane
