/*
 * Runs a boss fight shared by a whole world without storing the boss's hit points: they are worked
 * out on demand from the clock, the seeded players' drain and the damage in each real player's
 * tally. Start opens a fight against what is left, Report and End add the damage to the caller's
 * tally, and Ranking reads those tallies back beside the seeded scores. The tally holds one period
 * only, so PayFinishedPeriods, hooked in ahead of the commands, settles periods that are over
 * before TallyOf starts a new one. Since nothing shared is written, the seeded figures must come
 * out the same on every call.
 */
#include <algorithm>
#include <limits>
#include <vector>

#include "base/Numbers.h"
#include "server/battle/SharedBoss.h"
#include "server/core/Calendar.h"
#include "server/core/Clan.h"
#include "server/modes/RankedLists.h"
#include "server/modes/WorldBoss.h"
#include "tables/data/LevelRules.h"
#include "tables/data/RankRules.h"

namespace crownlane::server {
namespace {

constexpr int kBattleSeconds = 40;
constexpr int kAttemptPrice = 100;
constexpr size_t kListedPlayers = 30;
/// The share of the boss that the seeded players would take in a whole period lies between these.
constexpr float kWeakestDrain = 0.8f;
// Above 1 the seeded players alone bring the boss down early: at 1.6 it falls after 62.5% of the
// period, while at 0.8 a fifth of it is left for the real players.
constexpr float kStrongestDrain = 1.6f;
constexpr const char* kRewardMail = "WorldBossReward";

// The same period, world and salt give the same generator, which lets the drain and the players'
// weights be recomputed at will instead of stored. Salt 0 serves the period's strength, a player's
// ID that player's weight.
Random PeriodChance(const Call& call, int period, std::uint64_t salt) {
    Random chance(static_cast<std::uint64_t>(period) * 0x9E3779B97F4A7C15ull ^
                  static_cast<std::uint64_t>(call.world.Index() + 1) * 0xBF58476D1CE4E5B9ull ^ salt);
    // Dropping this discarded draw would shift each strength and weight, even those of a period
    // under way.
    chance.Bits();
    return chance;
}

using Entry = ListEntry;

constexpr std::string_view kPeriodFought = "world boss period fought";

/// The period of the player's tally.
std::optional<std::int64_t> PeriodFought(const Account& player) {
    // A negative period means no fight yet, and such a player stays out of the mark.
    const int period = player.m_WorldBoss.m_Period;
    return period >= 0 ? std::optional<std::int64_t>(period) : std::nullopt;
}

/// The seeded players, who all take part, and those who fought in that period, by rising id.
std::vector<const Account*> PlayersOf(const World& world, const WorldBossPeriod& period) {
    std::vector<const Account*> players = world.SeededPlayers();
    for (const Account* player : world.Marked(kPeriodFought, PeriodFought, period.m_Index, period.m_Index)) {
        // Seeded players are in the list already, so one who is also marked must not enter twice.
        if (!IsSeededPlayer(*player)) players.push_back(player);
    }
    // A fixed order keeps the floating-point sum of the weights in RankingOf the same from call to
    // call.
    std::ranges::sort(players, {}, [](const Account* player) { return player->m_Identity.m_ID; });
    return players;
}

/// The period's damage, best first. The seeded players share their drain by level.
std::vector<Entry> RankingOf(const Call& call, const WorldBossPeriod& period) {
    std::vector<Entry> entries;
    std::vector<std::pair<const Account*, double>> seeded;
    double weights = 0;
    std::int64_t realDamage = 0;
    for (const Account* player : PlayersOf(call.world, period)) {
        if (IsSeededPlayer(*player)) {
            // The floor of 1 keeps each weight above 0, so the division by their sum is sound
            // whenever there is a seeded player. Levels 10 and 20 with chances 1.2 and 0.8 weigh
            // 120 and 320; of a drain of 4400 they get 1200 and 3200.
            const double level = std::max(1, LevelAt(call.tables, player->m_Progress.m_Exp));
            const double weight =
                level * level * PeriodChance(call, period.m_Index, player->m_Identity.m_ID).Range(0.5f, 1.5f);
            seeded.emplace_back(player, weight);
            weights += weight;
        } else if (player->m_WorldBoss.m_Period == period.m_Index && player->m_WorldBoss.m_Damage > 0) {
            entries.push_back({player, player->m_WorldBoss.m_Damage});
            realDamage += player->m_WorldBoss.m_Damage;
        }
    }
    // Once the boss is down the seeded players have nothing left to hit, so their scores stop where it fell.
    const std::int64_t drainable = std::max<std::int64_t>(period.m_Boss->m_MaxHP - realDamage, 0);
    // With 1,000,000 hit points, 300,000 of them taken by real players, a computed drain of
    // 800,000 is cut to 700,000, and the scores add up to no more than the boss had.
    const double drain =
        static_cast<double>(std::min(SeededDrain(call, period, std::min(call.now, period.m_End)), drainable));
    for (const auto& [player, weight] : seeded) entries.push_back({player, ToLong(drain * weight / weights)});
    SortBestFirst(entries);
    return entries;
}

/// The caller's tally for this period, started afresh in a new one.
WorldBossTally& TallyOf(Account& account, int period) {
    // The reset also clears the damage and the paid flag, so the old period has to be settled
    // before this is called with a new one.
    WorldBossTally& tally = account.m_WorldBoss;
    if (tally.m_Period != period) tally = {.m_Period = period};
    return tally;
}

// The end is exclusive, matching PayFinishedPeriods, which treats a period as over from m_End
// itself.
bool IsOn(const WorldBossPeriod& period, Moment now) { return now >= period.m_Start && now < period.m_End; }

Reply Ranking(Call& call, const WorldBossSchedule& schedule) {
    const WorldBossPeriod latest = LatestPeriod(call, schedule);
    const bool on = IsOn(latest, call.now);
    // Between periods the window shows the coming boss, whole.
    const WorldBossPeriod shown = on ? latest : PeriodOf(call, schedule, latest.m_Index + 1);
    const std::int64_t hitPoints = on ? HitPointsLeft(call, latest, call.now) : shown.m_Boss->m_MaxHP;
    // The list stays that of the latest period even in a break, when the boss shown is already the
    // next one.
    const std::vector<Entry> entries = RankingOf(call, latest);
    const WorldBossTally& own = call.account.m_WorldBoss;
    // The tally is compared here rather than fetched through TallyOf, which would reset it just
    // because the player looked at the window.
    const std::int64_t damage = own.m_Period == latest.m_Index ? own.m_Damage : 0;
    const int rank = damage > 0 ? RankIn(entries, call.account.m_Identity.m_ID) : 0;
    Reply reply = Row(call.account.m_Today.m_ModeAttempts[static_cast<int>(BattleMode::kWorldBoss)], damage, rank,
                      static_cast<int>(entries.size()), on ? 1 : 0, shown.m_Index, TimeText(shown.m_Start),
                      TimeText(shown.m_End), hitPoints, shown.m_Boss->m_Index);
    for (size_t place = 0; place < std::min(entries.size(), kListedPlayers); ++place) {
        const Account& player = *entries[place].m_Player;
        reply.AddRow(player.m_Identity.m_ID, player.m_NickName, entries[place].m_Score);
    }
    return reply;
}

Reply Start(Call& call, const WorldBossSchedule& schedule) {
    const WorldBossPeriod period = LatestPeriod(call, schedule);
    Require(IsOn(period, call.now), "2");
    const std::int64_t hitPoints = HitPointsLeft(call, period, call.now);
    Require(hitPoints > 0, "3");
    Account& account = call.account;
    // The price rises with the attempts counted today: nothing at 0, 100 rubies at 1, 200 at 2.
    account.Pay(Currency::Ruby,
                kAttemptPrice * account.m_Today.m_ModeAttempts[static_cast<int>(BattleMode::kWorldBoss)]);
    // Called for its effect: the tally now carries this period, so the player is found among its
    // fighters.
    TallyOf(account, period.m_Index);
    const StartedStage& started = BeginBossFight(call, BattleMode::kWorldBoss, period.m_Index, 0, hitPoints);
    return Row("", started.m_StartCount, account.Rubies(), hitPoints);
}

/// The period that the caller's running fight belongs to.
WorldBossPeriod FightPeriod(const Call& call, const WorldBossSchedule& schedule) {
    // The period comes from the fight and not from the clock, so damage reported after the end
    // still goes to the period in which the fight began.
    const BossFight& fight = call.account.m_BossFight;
    Require(fight.m_Running && fight.m_Boss >= 0);
    return PeriodOf(call, schedule, fight.m_Boss);
}

Reply Report(Call& call, const WorldBossSchedule& schedule) {
    const WorldBossPeriod period = FightPeriod(call, schedule);
    // HitPointsLeft subtracts the tallies, so it must be read before this report is added to one;
    // otherwise the damage would be taken off twice in the reply.
    const std::int64_t before = HitPointsLeft(call, period, call.now);
    const std::int64_t taken =
        TakeReport(call, BattleMode::kWorldBoss, period.m_Index, 0, before, {.m_BattleSeconds = kBattleSeconds});
    TallyOf(call.account, period.m_Index).m_Damage += taken;
    const std::int64_t after = before - taken;
    return Row("", after, after <= 0 ? 1 : 0);
}

Reply End(Call& call, const WorldBossSchedule& schedule) {
    const WorldBossPeriod period = FightPeriod(call, schedule);
    Require(call.Int("PlayTime") >= 0);
    const BossFightEnd end = ClaimBossFight(call, BattleMode::kWorldBoss, HitPointsLeft(call, period, call.now));
    WorldBossTally& tally = TallyOf(call.account, period.m_Index);
    tally.m_Damage += end.m_Added;
    // Ranked after the last damage is in the tally, so the rank returned includes it.
    const std::vector<Entry> entries = RankingOf(call, period);
    return Row("", end.m_Started.m_StartCount, RankIn(entries, call.account.m_Identity.m_ID), tally.m_Damage);
}

constexpr std::string_view kUnpaid = "world boss unpaid";

/// A real player's tally that is still to be paid, by the end of its period.
Mark UnpaidTally(const WorldBossSchedule& schedule) {
    return [schedule](const Account& player) -> std::optional<std::int64_t> {
        const WorldBossTally& tally = player.m_WorldBoss;
        if (IsSeededPlayer(player) || tally.m_Period < 0 || tally.m_Paid || tally.m_Damage <= 0) return std::nullopt;
        // This has to equal m_End from PeriodOf. With a cycle of 1000 seconds and a battle of 600,
        // period 3 gives 3600.
        return Moment{tally.m_Period} * schedule.m_CycleSeconds + schedule.m_BattleSeconds;
    };
}

/// Mails each real player of a period that is over the reward of his rank, and that of the kill when the boss fell.
void PayFinishedPeriods(Call& call, const WorldBossSchedule& schedule, const Mark& unpaid) {
    // The range reaches from the lowest value up to now, which takes in tallies of long past
    // periods as well as the latest.
    for (const Account* player :
         call.world.Marked(kUnpaid, unpaid, std::numeric_limits<std::int64_t>::min(), call.now)) {
        const WorldBossTally& tally = player->m_WorldBoss;
        if (IsSeededPlayer(*player) || tally.m_Period < 0 || tally.m_Paid || tally.m_Damage <= 0) continue;
        const WorldBossPeriod period = PeriodOf(call, schedule, tally.m_Period);
        if (call.now < period.m_End) continue;
        // Paying changes no damage, so the players settled later in this loop are ranked against
        // the same scores.
        const int rank = RankIn(RankingOf(call, period), player->m_Identity.m_ID);
        const bool killed = HitPointsLeft(call, period, period.m_End) <= 0;
        Account& edited = call.world.Edit(player->m_Identity.m_ID);
        // Set even when the rank earns no rubies, so that the tally leaves the unpaid mark and is
        // not ranked again on later commands.
        edited.m_WorldBoss.m_Paid = true;
        if (const int rubies = RankRewardRubies(rank); rubies > 0) {
            edited.Deliver({.m_Kind = kRewardMail, .m_Parameter = rank, .m_Amount = rubies}, call.now);
        }
        if (killed) edited.Deliver({.m_Kind = kRewardMail, .m_Amount = period.m_Boss->m_RewardJewel}, call.now);
    }
}

}  // namespace

// Periods count from moment 0 and the bosses take turns. With a cycle of 1000, a battle of 600 and
// three bosses, period 7 runs from 7000 to 7600 with boss 1. The index must not be negative, which
// FightPeriod and the unpaid mark check for stored ones.
WorldBossPeriod PeriodOf(const Call& call, const WorldBossSchedule& schedule, int index) {
    const std::vector<WorldBossTable*>& bosses = call.tables.WorldBosses().Records();
    // The modulo below needs at least one boss, so an empty table is passed to Found as null.
    Found(bosses.empty() ? nullptr : &bosses);
    const Moment start = Moment{index} * schedule.m_CycleSeconds;
    return {.m_Index = index,
            .m_Start = start,
            .m_End = start + schedule.m_BattleSeconds,
            .m_Boss = bosses[static_cast<size_t>(index) % bosses.size()]};
}

WorldBossPeriod LatestPeriod(const Call& call, const WorldBossSchedule& schedule) {
    // Whole division keeps a period the latest through the break after it: 7800 / 1000 is still 7.
    return PeriodOf(call, schedule, static_cast<int>(call.now / schedule.m_CycleSeconds));
}

// The drain grows evenly with time: 1,000,000 hit points at strength 1.2 lose 600,000 by half
// time. It can exceed the boss's hit points, so callers cap it themselves. Before the start it is
// 0, and after the end it stays at its full value.
std::int64_t SeededDrain(const Call& call, const WorldBossPeriod& period, Moment moment) {
    const double elapsed = std::clamp(
        static_cast<double>(moment - period.m_Start) / static_cast<double>(period.m_End - period.m_Start), 0.0, 1.0);
    const double strength = PeriodChance(call, period.m_Index, 0).Range(kWeakestDrain, kStrongestDrain);
    return ToLong(static_cast<double>(period.m_Boss->m_MaxHP) * strength * elapsed);
}

// The moment governs the seeded drain only; real damage counts as the tallies stand now.
std::int64_t HitPointsLeft(const Call& call, const WorldBossPeriod& period, Moment moment) {
    std::int64_t left = period.m_Boss->m_MaxHP - SeededDrain(call, period, moment);
    for (const Account* player : call.world.Marked(kPeriodFought, PeriodFought, period.m_Index, period.m_Index)) {
        left -= player->m_WorldBoss.m_Damage;
    }
    return std::max<std::int64_t>(left, 0);
}

void AddWorldBossCommands(Commands& commands, const WorldBossSchedule& schedule) {
    CommandTable& game = commands.m_Game;
    game["worldbossranking"] = [schedule](Call& call) { return Ranking(call, schedule); };
    game["startworldboss"] = [schedule](Call& call) { return Start(call, schedule); };
    game["reportreduceworldbosshp"] =
        BossReport(BattleMode::kWorldBoss, [schedule](Call& call) { return Report(call, schedule); });
    game["endworldboss"] = [schedule](Call& call) { return End(call, schedule); };
    // One Mark serves both the registration and the payment hook, so both select by the same rule.
    const Mark unpaid = UnpaidTally(schedule);
    commands.m_Marks.emplace(kUnpaid, unpaid);
    commands.m_Marks.emplace(kPeriodFought, PeriodFought);
    commands.m_BeforeEach.emplace_back([schedule, unpaid](Call& call) { PayFinishedPeriods(call, schedule, unpaid); });
}

}  // namespace crownlane::server
