/*
 * Keeps one started battle for each account: `BeginBattle` overwrites the record and `ClaimBattle`
 * empties it while checking the end against it. Starting raises the count that `AttemptPrice`
 * reads, so the price must be taken first.
 */
#include "server/battle/BattleStarts.h"

#include <utility>

#include "server/core/Call.h"

namespace crownlane::server {

namespace {
constexpr int kFirstAttemptPrice = 100;
constexpr int kPriceStep = 100;
}  // namespace

int AttemptPrice(const Account& account, BattleMode mode) {
    // After two starts today the next costs 100 + 100 * 2 = 300.
    return kFirstAttemptPrice + kPriceStep * account.m_Today.m_ModeAttempts[static_cast<int>(mode)];
}

StartedStage& BeginBattle(Account& account, BattleMode mode, int floor) {
    account.m_Today.m_ModeAttempts.Add(static_cast<int>(mode));
    StartedStage& started = account.m_StartedStage;
    started = {.m_Floor = floor, .m_Mode = mode, .m_StartCount = ++account.m_Progress.m_StageStartCount};
    return started;
}

StartedStage ClaimBattle(Call& call, BattleMode mode, std::string_view countKey) {
    StartedStage started = std::exchange(call.account.m_StartedStage, {});
    Require(started.m_Floor >= 0 && started.m_Mode == mode && call.Int(countKey) == started.m_StartCount);
    return started;
}

}  // namespace crownlane::server
