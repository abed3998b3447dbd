/*
 * Runs fights against a boss whose remaining hit points the caller supplies, and limits the damage
 * a client may claim. A start stores the boss, its hit points and the party's strength in the
 * account; `TakeReport` then takes damage piece by piece and `ClaimBossFight` settles the rest.
 * Both go through `Bounded`, and the running total `m_Reported` holds the sum of the reports
 * within the limit. The fight record and the started stage must agree, so a start writes both.
 */
#include "server/battle/SharedBoss.h"

#include <algorithm>
#include <utility>

#include "base/Numbers.h"
#include "server/battle/BattleStarts.h"
#include "server/battle/PartyStrength.h"
#include "server/core/Call.h"

namespace crownlane::server {
namespace {

/// An honest party deals well under its strongest; a fight may claim this many times that.
constexpr double kPartyMargin = 2;

/// The most that the whole fight may have dealt by `now`: twice what its party could, counting the second that has
/// begun, since the server's clock keeps whole seconds.
std::int64_t PartyBound(const BossFight& fight, Moment now) {
    // A start at 100 and a report at 103 count 4 seconds, so a party of 50 a second may have dealt
    // 2 * 50 * 4 = 400. A time before the start counts as one second.
    const auto seconds = static_cast<double>(std::max<Moment>(now - fight.m_StartedAt, 0) + 1);
    return ToLong(kPartyMargin * fight.m_DamagePerSecond * seconds);
}

/// What the fight may still take of an amount that the client claims.
std::int64_t Bounded(const BossFight& fight, Moment now, std::int64_t claimed, std::int64_t hitPointsLeft) {
    const std::int64_t most = std::min(fight.m_Cap, PartyBound(fight, now));
    // With a limit of 400, 300 reported and 250 hit points left, the room is 100, so a claim of
    // 180 yields 100.
    const std::int64_t room = std::min(most - fight.m_Reported, std::max<std::int64_t>(hitPointsLeft, 0));
    // The room is raised to 0 first, since `clamp` needs its upper limit not to be below its
    // lower.
    return std::clamp<std::int64_t>(claimed, 0, std::max<std::int64_t>(room, 0));
}

}  // namespace

const StartedStage& BeginBossFight(Call& call, BattleMode mode, int boss, int clan, std::int64_t hitPoints) {
    BeginUncountedBossFight(call, mode, boss, clan, hitPoints);
    return BeginBattle(call.account, mode, 0);
}

void BeginUncountedBossFight(Call& call, BattleMode mode, int boss, int clan, std::int64_t hitPoints) {
    // The strength is measured once, here, so changing the party during the fight does not move
    // its limit.
    call.account.m_BossFight = {.m_Boss = boss,
                                .m_Clan = clan,
                                .m_StartedAt = call.now,
                                .m_Cap = std::max<std::int64_t>(hitPoints, 0),
                                .m_Running = true,
                                .m_DamagePerSecond = PartyDamagePerSecond(call)};
    call.account.m_StartedStage = {
        .m_Floor = 0, .m_Mode = mode, .m_StartCount = call.account.m_Progress.m_StageStartCount};
}

std::function<Reply(Call&)> BossReport(BattleMode mode, std::function<Reply(Call&)> report) {
    return [mode, report = std::move(report)](Call& call) {
        const StartedStage& started = call.account.m_StartedStage;
        if (call.account.m_BossFight.m_Running && started.m_Floor >= 0 && started.m_Mode == mode) return report(call);
        // The number is read and dropped, so that a malformed one is refused here too.
        call.Long("reportAttackPoint");
        return Reply();
    };
}

std::int64_t TakeReport(Call& call, BattleMode mode, int boss, int clan, std::int64_t hitPointsLeft,
                        const BossWindow& window) {
    BossFight& fight = call.account.m_BossFight;
    const StartedStage& started = call.account.m_StartedStage;
    Require(fight.m_Running && started.m_Floor >= 0 && started.m_Mode == mode && fight.m_Boss == boss &&
            fight.m_Clan == clan);
    const std::int64_t claimed = call.Long("reportAttackPoint");
    // With a start at 1000, a battle of 60 seconds and a grace of 10, a report at 1070 still
    // counts and one at 1071 gives 0.
    if (call.now > fight.m_StartedAt + window.m_BattleSeconds + window.m_GraceSeconds) return 0;
    const std::int64_t taken = Bounded(fight, call.now, claimed, hitPointsLeft);
    fight.m_Reported += taken;
    return taken;
}

BossFightEnd ClaimBossFight(Call& call, BattleMode mode, std::int64_t hitPointsLeft) {
    BossFight& fight = call.account.m_BossFight;
    Require(fight.m_Running);
    BossFightEnd end{.m_Started = ClaimBattle(call, mode, "StageStartCnt")};
    // "AttackPoint" is the whole fight's total: 450 after 300 reported claims 150 more. A total
    // below the reports adds 0.
    end.m_Added = Bounded(fight, call.now, call.Long("AttackPoint") - fight.m_Reported, hitPointsLeft);
    end.m_Damage = fight.m_Reported + end.m_Added;
    fight.m_Running = false;
    return end;
}

Reply RefuseBossEnd(Call& call, const char* code) {
    call.account.m_BossFight.m_Running = false;
    call.account.m_StartedStage = {};
    ++call.account.m_Progress.m_StageStartCount;
    return Reply().KeepWithResult(code);
}

}  // namespace crownlane::server
