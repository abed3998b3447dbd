/*
 * Runs the daily raids, in which the caller fights a boss with the help of friends. `Start` checks
 * the boss and the friends, takes the tickets and opens the battle; `End` records the result and
 * pays a win. Both work on the boss's position in its table, which also indexes `m_RaidClears`,
 * and the friends used are kept beside it in `m_Today`. `Reset` empties both for rubies, which
 * opens all bosses and friends again.
 */
#include <algorithm>
#include <string>

#include "base/Parse.h"
#include "server/battle/BattleStarts.h"
#include "server/core/Commands.h"
#include "tables/data/RubyPrices.h"

namespace crownlane::server {
namespace {

constexpr size_t kMostFriends = 3;
// Stored as a boss's state for the day, where 0 means not fought yet. A loss also closes the boss
// to `Start` until the states are emptied.
constexpr int kBeaten = 1;
constexpr int kLost = 2;
constexpr int kNoWeapon = -1;
/// The chance that a won raid drops a special weapon.
constexpr float kWeaponPercent = 30;

/// The boss's position in its table, which the day's states go by.
int PositionOf(const Call& call, int bossIndex) {
    const Table<RaidBossTable>& bosses = call.tables.RaidBosses();
    for (int place = 0; place < bosses.SlotCount(); ++place) {
        // A slot may be empty, so the pointer is tested before its index is read. An index that no
        // row has ends in a refusal.
        if (const RaidBossTable* boss = bosses.At(place); boss && boss->m_Index == bossIndex) return place;
    }
    throw Refusal{};
}

// Writes a state for every slot, even an empty one, so that places in the text match `PositionOf`.
// Three slots may give "0,1,2".
std::string ClearStates(const Call& call) {
    std::string text;
    for (int place = 0; place < call.tables.RaidBosses().SlotCount(); ++place) {
        if (place > 0) text += ',';
        text += std::to_string(call.account.m_Today.m_RaidClears[place]);
    }
    return text;
}

std::string UsedFriends(const Account& account) {
    std::string text;
    // Unlike the states, each ID is followed by a comma, the last one too: 12 and 40 give
    // "12,40,".
    for (const int id : account.m_Today.m_RaidFriends) text += std::to_string(id) + ',';
    return text;
}

/// At most three distinct friends of the caller, none of whom fought today; a piece of one character means nobody.
std::vector<int> ChosenFriends(const Call& call) {
    std::vector<int> chosen;
    for (const std::string_view piece : Split(call.Text("UsedFriendList"), ',')) {
        // Also passes over an empty piece, such as a comma at the end may leave.
        if (piece.size() <= 1) continue;
        const std::optional<int> id = ParseInt(piece);
        // A piece that is no number refuses the whole request instead of being skipped.
        Require(id && call.account.m_Friendships.IsFriend(*id));
        Require(std::ranges::find(chosen, *id) == chosen.end());
        Require(std::ranges::find(call.account.m_Today.m_RaidFriends, *id) == call.account.m_Today.m_RaidFriends.end());
        chosen.push_back(*id);
    }
    Require(chosen.size() <= kMostFriends);
    return chosen;
}

Reply Info(Call& call) { return Row("", UsedFriends(call.account), ClearStates(call)); }

Reply Start(Call& call) {
    const int place = PositionOf(call, call.Int("RaidBossIndex"));
    const RaidBossTable& boss = *call.tables.RaidBosses().At(place);
    Account& account = call.account;
    Require(account.m_Today.m_RaidClears[place] == 0);
    // Checked before the payment, so a bad list of friends costs no tickets.
    const std::vector<int> friends = ChosenFriends(call);
    account.Pay(Currency::Ticket, boss.m_NeedCouponCnt);
    const StartedStage& started = BeginBattle(account, BattleMode::kRaid, place);
    // Recorded at the start, so friends are used up even if the raid is never ended. The boss's
    // state, in contrast, changes only in `End`.
    account.m_Today.m_RaidFriends.insert(account.m_Today.m_RaidFriends.end(), friends.begin(), friends.end());
    return Row("", started.m_StartCount, UsedFriends(account), account.Balance(Currency::Ticket));
}

int DroppedWeapon(const Call& call) {
    std::vector<int> plain;
    for (const SpecialWeaponTable& weapon : call.tables.m_SWT) {
        // Only weapons without enchantment can drop.
        if (weapon.m_iEnchant == 0) plain.push_back(weapon.m_iIndex);
    }
    // The empty list is tested first, so the draw below always has something to pick from.
    if (plain.empty() || !call.Chance(kWeaponPercent)) return kNoWeapon;
    return plain[static_cast<size_t>(call.random.Range(0, static_cast<int>(plain.size())))];
}

Reply End(Call& call) {
    const StartedStage started = ClaimBattle(call, BattleMode::kRaid, "StageStartCnt");
    const int place = PositionOf(call, call.Int("RaidBossIndex"));
    // The battle was begun with the boss's position as its floor, so a raid started on one boss
    // can't be ended as another.
    Require(place == started.m_Floor);
    const bool won = call.Int("isWin", 0, 1) == 1;
    Account& account = call.account;
    // Written for a loss as well, before the reply lists the states.
    account.m_Today.m_RaidClears.Set(place, won ? kBeaten : kLost);
    int weapon = kNoWeapon;
    // The gold is widened to 64 bits before it is doubled, so the product can't overflow an int.
    if (won) {
        // The row shows twice the boss's gold, and that is what a win pays.
        account.Earn(2 * std::int64_t{call.tables.RaidBosses().At(place)->m_RewardGold}, LoginReply::kRaid);
        weapon = DroppedWeapon(call);
        if (weapon != kNoWeapon) account.m_Belongings.m_Weapons.Add(weapon);
    }
    return Row("", started.m_StartCount, account.Gold(), ClearStates(call), won ? 1 : 0, weapon);
}

Reply Reset(Call& call) {
    // One price covers all bosses, however many were fought.
    call.account.Pay(Currency::Ruby, kExtraTryPrice);
    call.account.m_Today.m_RaidClears = {};
    call.account.m_Today.m_RaidFriends.clear();
    return Row("", call.account.Rubies());
}

}  // namespace

void AddRaidCommands(Commands& commands) {
    CommandTable& game = commands.m_Game;
    game["raidinfo"] = Info;
    game["startraid"] = Start;
    game["endraid"] = End;
    game["resetraid"] = Reset;
}

}  // namespace crownlane::server
