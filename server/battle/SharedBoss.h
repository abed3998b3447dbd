#pragma once

#include <cstdint>
#include <functional>

#include "server/core/Account.h"
#include "server/core/Reply.h"

namespace crownlane::server {

struct Call;

/// How long after its start a fight's reports still count: the battle's own limit and a grace for the last reply.
struct BossWindow {
    int m_BattleSeconds = 0;
    int m_GraceSeconds = 10;
};

/// Counts the start and remembers which boss it is, the hit points that it had and the strength of the caller's party:
/// the fight can take no more than those hit points, nor more than twice what that party could deal since the start.
const StartedStage& BeginBossFight(Call& call, BattleMode mode, int boss, int clan, std::int64_t hitPoints);

/// The same for a mode whose starts the client does not count: the start count stays, and its end names it.
void BeginUncountedBossFight(Call& call, BattleMode mode, int boss, int clan, std::int64_t hitPoints);

/// A report command of that mode. A report when the caller has no running fight of that mode, before any start or
/// after its end, is cut to 0 like any other and changes nothing; it is answered as taken, with no boss to show, since
/// the caller fights none. Only a report that is no number is refused.
std::function<Reply(Call&)> BossReport(BattleMode mode, std::function<Reply(Call&)> report);

/// The damage of a report ("reportAttackPoint") that the boss takes: none outside the running fight's window, never
/// below 0, nor beyond what the fight may still take by now or the boss has left. What goes over is cut, not refused.
/// Refuses a report of a running fight of another boss.
std::int64_t TakeReport(Call& call, BattleMode mode, int boss, int clan, std::int64_t hitPointsLeft,
                        const BossWindow& window);

/// The fight's end, paid once.
struct BossFightEnd {
    StartedStage m_Started;
    /// What "AttackPoint" adds to the reports, cut back as a report is.
    std::int64_t m_Added = 0;
    /// The whole fight's damage: the reports' and the end's.
    std::int64_t m_Damage = 0;
};

/// Refuses an end without a running fight of that mode, a second end, and one whose start count is not the start's.
BossFightEnd ClaimBossFight(Call& call, BattleMode mode, std::int64_t hitPointsLeft);

/// The answer to an end that is refused with `code`. The client counts the start as used then, and so does this.
Reply RefuseBossEnd(Call& call, const char* code);

}  // namespace crownlane::server
