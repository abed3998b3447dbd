/*
 * Works out the figures of a boss battle as plain values, without touching a window: the share
 * that fell, the result's texts, a row's sorting name and the result itself, read from a reply or
 * built from the boss. A boss that never entered travels as an empty optional, which LocalResult
 * and EndBossHitPoints replace with the start record's maximum.
 */
#include "wars/siege/SiegeFigures.h"

#include <cmath>

#include "base/Format.h"
#include "base/Numbers.h"
#include "base/Parse.h"
#include "battle/unit/Heron.h"
#include "protocol/ReplyRow.h"

namespace crownlane {
namespace {

constexpr const char* kOwnRowName = "00000";
constexpr const char* kNoBossRowName = "99999";

/// Truncated toward zero; a value that is no number is 0.
std::int64_t WholeHitPoints(double value) { return std::isfinite(value) ? ToLong(value) : 0; }

}  // namespace

float ConquerShare(std::int64_t left, std::int64_t max) {
    // Without this a maximum of 0 would divide by zero and put a value that is no finite number
    // into the gauge.
    if (max == 0) return 0;
    return 1 - static_cast<float>(left) / static_cast<float>(max);
}

ResultFigures FiguresOf(const AzitResultInfo& result) {
    const float share = ConquerShare(result.iLeftHP, result.iMaxHP);
    // The player's own damage against the maximum, not the share that fell: 250 of 1000 gives
    // "25", with no percent sign.
    const float mine =
        result.iMaxHP == 0 ? 0.0f : static_cast<float>(result.iAttackPoint) / static_cast<float>(result.iMaxHP) * 100;
    return {.m_Gauge = share,
            .m_Percent = Format("{0:N0}%", share * 100),
            .m_Share = Format("{0:N0}", mine),
            .m_Damage = Format("{0:N0}", result.iAttackPoint),
            .m_HitPoints = Format("{0:N0} / {1:N0}", result.iLeftHP, result.iMaxHP)};
}

std::string RegisteredRowName(bool own, std::int64_t left, std::int64_t max) {
    if (own) return kOwnRowName;
    if (max == 0) return kNoBossRowName;
    const float progress = ConquerShare(left, max);
    // Five digits make text order agree with number order. With 250 of 1000 left the progress is
    // 0.75, so -75 + 10000 gives "09925", ahead of an untouched boss's "10000".
    return Format("{0:00000}", ToInt(progress * -100.0f + 10000.0f));
}

std::optional<AzitResultInfo> ReadEndRow(const ReplyRow& row, int& startCount) {
    return ReadEndRow(row, SiegeEndRow{}, startCount);
}

std::optional<AzitResultInfo> ReadEndRow(const ReplyRow& row, const SiegeEndRow& layout, int& startCount) {
    const std::optional<double> left = ParseDouble(row.Text(layout.m_Left));
    if (!left) return std::nullopt;
    const AzitResultInfo result{.iLeftHP = WholeHitPoints(*left),
                                .iMaxHP = row.Long(layout.m_Max),
                                .iAttackAzitIndex = row.Int(layout.m_Target),
                                .iIsMyConqure = row.Int(layout.m_Conquest),
                                .iAttackPoint = row.Long(layout.m_Damage)};
    // Comes after the hit points are parsed, so a row rejected there leaves the caller's count
    // unchanged.
    if (layout.m_StartCount >= 0) startCount = row.Int(layout.m_StartCount);
    return result;
}

std::optional<BossHitPoints> HitPointsOf(const Heron* boss) {
    if (!boss) return std::nullopt;
    return BossHitPoints{boss->m_CharStateValue.m_CurHP, boss->m_CharStateValue.m_DefaultHP};
}

AzitResultInfo LocalResult(const std::optional<BossHitPoints>& boss, std::int64_t startMaxHP, int target,
                           std::int64_t totalDamage) {
    // The conquest flag stays 0 even for a boss at 0, so the client alone never declares a
    // conquest.
    AzitResultInfo result{.iLeftHP = startMaxHP,
                          .iMaxHP = startMaxHP,
                          .iAttackAzitIndex = target,
                          .iIsMyConqure = 0,
                          .iAttackPoint = totalDamage};
    if (boss) {
        result.iLeftHP = WholeHitPoints(boss->m_Current);
        result.iMaxHP = WholeHitPoints(boss->m_Default);
    }
    return result;
}

// Keeps the fraction that LocalResult cuts off: a boss at 12.7 gives 12.7 here but 12 in the local
// result.
double EndBossHitPoints(const std::optional<BossHitPoints>& boss, std::int64_t startMaxHP) {
    return boss ? boss->m_Current : static_cast<double>(startMaxHP);
}

}  // namespace crownlane
