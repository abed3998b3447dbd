/*
 * Counts achievements on two sides and pays for them. Hooks on the arrival of other commands raise
 * a tally on the server; the client then submits its own counts, which are accepted only up to
 * that tally; a claim pays rubies for the steps that the accepted counts have reached. The tally,
 * the accepted counts and the paid steps are lists over the same places in the achievement table,
 * so a place must mean the same in all three.
 */
#include <algorithm>
#include <ranges>

#include "server/core/Commands.h"
#include "tables/data/AchievementRules.h"
#include "tables/data/GrowthRules.h"
#include "tables/data/ItemRecords.h"

namespace crownlane::server {
namespace {

/// The most that one battle can add to the counts that the battle itself raises.
struct BattleBound {
    AchievementCntType m_Type;
    int m_Count;
};
// Added in full as a battle starts, whatever happens in it, since the client's own count decides
// how much of this room is used.
constexpr BattleBound kPerBattle[] = {
    {kMonstersDefeated, 300},
    {kBossesDefeated, 10},
    {kSkillsUsed, 200},
    {kHeroesFallen, 20},
};
constexpr const char* kBattleStarts[] = {"startstage",      "startdaydungeon", "starttesttower",
                                         "infinitydungeon", "maxdpsbattle",    "avgdpsbattle"};
constexpr const char* kNothingToClaim = "2";

// An index missing from the table and an amount of 0 or less change nothing. The sum is made in 64
// bits and held at the largest int, so a full tally stays put instead of wrapping to a negative
// count.
void Raise(Call& call, int index, std::int64_t amount = 1) {
    const int place = call.tables.m_ACV.PositionOf(index);
    if (place < 0 || amount <= 0) return;
    Counts& tally = call.account.m_Rewards.m_AchievementTally;
    tally.Set(place, static_cast<int>(std::min<std::int64_t>(tally[place] + amount, std::numeric_limits<int>::max())));
}

void RaiseBattleEnd(Call& call, int fought, int won, int lost) {
    Raise(call, fought);
    // Each finished battle raises two counts: the one for fighting and either the won or the lost
    // one.
    Raise(call, call.Flag("isClear") ? won : lost);
}

void RaiseMails(Call& call) {
    for (const int uniqueIndex : call.Ints("MailUniqueIndexArray")) {
        const auto mail = std::ranges::find(call.account.m_Mails, uniqueIndex, &Mail::m_UniqueIndex);
        // The kind is read from the mail in the player's box, so an index that is not found there
        // counts for nothing.
        if (mail == call.account.m_Mails.end()) continue;
        if (mail->m_Kind == "WinPvP") Raise(call, kPvPRewardsClaimed);
        if (mail->m_Kind == "AzitReward") Raise(call, kSiegeRewardsClaimed);
        if (mail->m_Kind == "PasswordChestReward") Raise(call, kChestRewardsClaimed);
    }
}

void RaiseMaking(Call& call) {
    const MaterialMixTable* recipe = call.tables.Find_MIX_Table(call.Int("MIXIndex"));
    if (recipe) Raise(call, recipe->m_iResultType == MaterialMixTable::kDress ? kDressesMade : kEquipmentMade);
}

/// A material sale counts what it asks for, up to what the player holds.
void RaiseMaterialSale(Call& call) {
    // Asking to sell 50 while holding 20 counts 20; a negative request becomes 0, which Raise
    // ignores.
    const int held = call.account.m_Belongings.m_Materials[call.Int("MITIndex")];
    Raise(call, kMaterialsSold, std::clamp<std::int64_t>(call.Long("sellcnt"), 0, held));
}

void RaiseHeroesUsed(Call& call) {
    const auto heroes = static_cast<std::int64_t>(call.Ints("ResourceCharUniqueIndex").size());
    // The cap limits what a single command can add, however long its list is.
    Raise(call, kHeroesFedOrSold, std::min<std::int64_t>(heroes, kMaxResourceHeroes));
}

void RaiseBattleBounds(Call& call) {
    for (const BattleBound& bound : kPerBattle) Raise(call, bound.m_Type, bound.m_Count);
}

/// Only the client sees the events that are counted, so the server takes a count only up to its own tally of the
/// commands that raise it. A count never falls, so a stale report loses nothing.
Reply SubmitAchievements(Call& call) {
    const std::vector<int> reported = call.Ints("NewAchievementState");
    // Keeps the loop below within the places the table has.
    Require(std::ssize(reported) <= call.tables.m_ACV.SlotCount());
    Rewards& rewards = call.account.m_Rewards;
    for (int place = 0; place < std::ssize(reported); ++place) {
        // With a tally of 40 and 30 accepted so far, a report of 50 gives 40, while a report of 10
        // leaves 30.
        const int taken = std::min(reported[place], rewards.m_AchievementTally[place]);
        rewards.m_Achievements.Set(place, std::max(rewards.m_Achievements[place], taken));
    }
    return Row("");
}

/// Pays every step that the server's counts have reached and that is not paid yet.
Reply GetAchievementReward(Call& call) {
    const Table<AchievementTable>& table = call.tables.m_ACV;
    const int place = table.PositionOf(call.Int("ACVIndex"));
    Require(place >= 0);
    const AchievementTable& record = *table.At(place);
    Rewards& rewards = call.account.m_Rewards;
    // Steps are judged by the accepted counts, not the tally, so progress has to be submitted
    // before it can be claimed.
    const int steps = ClaimableSteps(rewards.m_Achievements[place], rewards.m_AchievementSteps[place], record.NeedCnts);
    Require(steps > 0, kNothingToClaim);
    // Recording the steps as paid is what makes a second claim at the same count find nothing.
    rewards.m_AchievementSteps.Add(place, steps);
    // Widened before multiplying, so the product is made in 64 bits. Three steps at 50 rubies pay
    // 150 at once.
    call.account.Grant(Currency::Ruby, static_cast<std::int64_t>(steps) * record.RewardGoldCnts);
    return Row("", call.account.Rubies(), steps);
}

}  // namespace

void AddAchievementCommands(Commands& commands) {
    commands.m_Game["summitAchive"] = SubmitAchievements;
    commands.m_Game["getachievementreward"] = GetAchievementReward;

    auto& on = commands.m_OnArrival;
    for (const char* start : kBattleStarts) on.emplace(start, RaiseBattleBounds);
    // Only these two commands count a battle as fought, won or lost; the other starts listed above
    // raise just the per-battle bounds.
    for (const char* end : {"stageclear", "daydungeonclear"}) {
        on.emplace(end, [](Call& call) { RaiseBattleEnd(call, kStagesFought, kStagesWon, kStagesLost); });
    }
    on.emplace("startpasswordchest", [](Call& call) { Raise(call, kChestsStarted); });
    on.emplace("getmailboxreward", RaiseMails);
    on.emplace("sellmaterial", RaiseMaterialSale);
    on.emplace("makingitem", RaiseMaking);
    on.emplace("getminingTicket", [](Call& call) { Raise(call, kMinedTicketsCollected); });
    for (const char* use : {"enchantchar", "sellchar"}) on.emplace(use, RaiseHeroesUsed);
    for (const char* growth : {"enchantlevelchar", "enchantoptionchar", "upgradechar", "rubyupgradechar"}) {
        on.emplace(growth, [](Call& call) { Raise(call, kHeroGrowths); });
    }
}

}  // namespace crownlane::server
