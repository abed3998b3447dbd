#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "battle/stage/AzitResultInfo.h"
#include "wars/siege/SiegeMember.h"

namespace crownlane {

class Heron;
class ReplyRow;

/// The share of the boss that fell, from 0 to 1; 0 for a boss of no hit points.
float ConquerShare(std::int64_t left, std::int64_t max);

/// What the result window of a siege or of the clan boss shows of one battle.
struct ResultFigures {
    float m_Gauge = 0;
    /// The share that fell, "{0:N0}%".
    std::string m_Percent;
    /// The player's damage as a share of the boss's maximum, in percent.
    std::string m_Share;
    std::string m_Damage;
    /// "{left} / {max}".
    std::string m_HitPoints;
};
ResultFigures FiguresOf(const AzitResultInfo& result);

/// The name by which a registered row sorts: "00000" for the player's own, then the further a boss has fallen the
/// smaller, from "09900" at full conquest to "10000" at none. A boss of no hit points sorts last.
std::string RegisteredRowName(bool own, std::int64_t left, std::int64_t max);

/// The record of an accepted end: start count in field 1, then hit points left (a decimal that may carry a
/// fraction), maximum, target, conquest flag and damage. None when a field is not a number.
std::optional<AzitResultInfo> ReadEndRow(const ReplyRow& row, int& startCount);
/// The same by a member's layout; a start count it does not carry stays as it was.
std::optional<AzitResultInfo> ReadEndRow(const ReplyRow& row, const SiegeEndRow& layout, int& startCount);

/// The boss's hit points as the battle last saw them.
struct BossHitPoints {
    double m_Current = 0;
    double m_Default = 0;
};

/// None for a battle whose boss never entered.
std::optional<BossHitPoints> HitPointsOf(const Heron* boss);

/// The result worked out on the client when the server's is not had. A battle lost before its boss entered has no
/// boss: then the boss stood whole at the start record's maximum.
AzitResultInfo LocalResult(const std::optional<BossHitPoints>& boss, std::int64_t startMaxHP, int target,
                           std::int64_t totalDamage);
/// "CurBossHP" of an end request: the boss's hit points now, or the start record's maximum when none entered.
double EndBossHitPoints(const std::optional<BossHitPoints>& boss, std::int64_t startMaxHP);

}  // namespace crownlane
