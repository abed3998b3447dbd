#include <cmath>

#include "base/Numbers.h"
#include "base/Parse.h"
#include "server/battle/BattleStarts.h"
#include "server/core/Calendar.h"
#include "server/core/Commands.h"
#include "server/modes/RankedLists.h"

namespace crownlane::server {
namespace {

/// A mode whose battle is paid for by the day's attempts, and whose end reports a score for its list.
struct RankedMode {
    const char* m_Name;
    BattleMode m_Mode;
    Currency m_Currency;
    const char* m_ScoreKey;
    /// The score comes as a decimal, and counts truncated.
    bool m_isDecimal;
};

constexpr RankedMode kModes[] = {
    {"infinitydungeon", BattleMode::kInfinityDungeon, Currency::Ticket, "AttackPoint", false},
    {"maxdpsbattle", BattleMode::kMaxDPSBattle, Currency::Ruby, "MaxDPS", true},
    {"avgdpsbattle", BattleMode::kAvgDPSBattle, Currency::Ruby, "AvgDPS", false},
};

/// Refuses a score below 0, and one that is not a finite number.
std::int64_t Score(const Call& call, const RankedMode& mode) {
    const std::string& text = call.Text(mode.m_ScoreKey);
    const std::optional<double> decimal = mode.m_isDecimal ? ParseDouble(text) : std::nullopt;
    Require(!mode.m_isDecimal || (decimal && std::isfinite(*decimal) && *decimal >= 0));
    const std::int64_t score = mode.m_isDecimal ? ToLong(*decimal) : call.Long(mode.m_ScoreKey);
    Require(score >= 0);
    return score;
}

Reply Start(Call& call, const RankedMode& mode) {
    Account& account = call.account;
    account.Pay(mode.m_Currency, AttemptPrice(account, mode.m_Mode));
    const StartedStage& started = BeginBattle(account, mode.m_Mode, 0);
    // The damage trials fight the monsters of the server's weekday.
    return Row("", started.m_StartCount, account.Balance(mode.m_Currency), ServerDate(call.now).Weekday());
}

Reply End(Call& call, const RankedMode& mode) {
    const StartedStage started = ClaimBattle(call, mode.m_Mode, "StageStartCnt");
    const std::int64_t score = Score(call, mode);
    Require(call.Int("PlayTime") >= 0);
    RecordScore(call, mode.m_Mode, score);
    const Standing standing = StandingOf(call, mode.m_Mode);
    return Row("", started.m_StartCount, standing.m_Rank, standing.m_Best);
}

}  // namespace

void AddRankedCommands(Commands& commands) {
    for (const RankedMode& mode : kModes) {
        const std::string name = mode.m_Name;
        commands.m_Game[name + "ranking"] = [&mode](Call& call) { return RankingReply(call, mode.m_Mode); };
        commands.m_Game["start" + name] = [&mode](Call& call) { return Start(call, mode); };
        commands.m_Game["end" + name] = [&mode](Call& call) { return End(call, mode); };
    }
    commands.m_Marks.emplace(kUnclosedDay, UnclosedDay);
    commands.m_Marks.emplace(kScoredDays, ScoredDays);
    commands.m_BeforeEach.emplace_back(CloseFinishedLists);
}

}  // namespace crownlane::server
