/*
 * Runs a timed bridge on which the caller fights five other players for gold and ranking points.
 * `BridgeInfo` creates or shows the bridge, `StartBridge` and `EndBridge` frame each fight, and
 * `BridgeReward` pays once all five are beaten. The state lies in the account's `m_Bridge`, while
 * the attacks used are counted in `m_Today`. Ranking and choice of enemies find real players
 * through two marks, which are registered at the end together with the commands.
 */
#include <algorithm>
#include <limits>

#include "server/battle/BattleStarts.h"
#include "server/core/Calendar.h"
#include "server/core/Clan.h"
#include "server/core/Commands.h"
#include "server/core/NearLevels.h"
#include "server/social/ClanWorld.h"
#include "tables/data/LevelRules.h"
#include "tables/data/RubyPrices.h"
#include "tables/data/WarRules.h"

namespace crownlane::server {
namespace {

/// The bridge draws its five from this many players nearest the caller's level.
constexpr size_t kNearestPlayers = 8;
// Cuts only the list that is sent; `RankOf` searches the whole ranking, so a player's own rank may
// be beyond this.
constexpr size_t kRankedRows = 50;
/// The day from which the seeded players' points have grown.
constexpr int kFirstBridgeDay = DayNumber(1'767'225'600);

// The level is not stored on the account but derived from its experience on each call.
int LevelOf(const Call& call, const Account& player) { return LevelAt(call.tables, player.m_Progress.m_Exp); }

/// What a claimed bridge adds to the player's points.
int BridgePoints(std::int64_t gold) { return static_cast<int>(gold / 50); }

/// Believable points that grow daily with the player's level.
int Points(const Call& call, const Account& player) {
    // Real players have stored points; those of seeded players are computed anew each time and
    // never saved. For level 20, 10 days and ID 35 that is 25 * 20 + 10 * (3 + 2) + 35 % 17 = 551.
    // Before the first day the growth is held at 0.
    if (!IsSeededPlayer(player)) return player.m_Bridge.m_Points;
    const int level = LevelOf(call, player);
    const int days = std::max(0, DayNumber(call.now) - kFirstBridgeDay);
    return 25 * level + days * (3 + level / 10) + player.m_Identity.m_ID % 17;
}

// Each name must go with the same function in the queries here and in the registration below.
constexpr std::string_view kPointsHeld = "bridge points held";
constexpr std::string_view kFoesByExp = "bridge foes by experience";

/// The real players with points, by their points.
std::optional<std::int64_t> PointsHeld(const Account& player) {
    // Seeded players are left out because `Ranking` adds them separately; otherwise they would be
    // listed twice.
    if (IsSeededPlayer(player) || player.m_Bridge.m_Points <= 0) return std::nullopt;
    return player.m_Bridge.m_Points;
}

/// Those with a party to meet on a bridge, by their experience.
std::optional<std::int64_t> FoeByExp(const Account& player) {
    if (player.Char4Infos().empty()) return std::nullopt;
    return player.m_Progress.m_Exp;
}

/// Best first, and of equal points the older account; those without a point are not ranked.
std::vector<std::pair<int, const Account*>> Ranking(const Call& call) {
    std::vector<const Account*> players = call.world.SeededPlayers();
    std::ranges::copy(call.world.Marked(kPointsHeld, PointsHeld, 1, std::numeric_limits<std::int64_t>::max()),
                      std::back_inserter(players));
    // The sort by ID settles ties: the later sort by points is stable, so players with equal
    // points stay in this order.
    std::ranges::sort(players, {}, [](const Account* player) { return player->m_Identity.m_ID; });
    std::vector<std::pair<int, const Account*>> ranked;
    for (const Account* player : players) {
        if (const int points = Points(call, *player); points > 0) ranked.emplace_back(points, player);
    }
    std::ranges::stable_sort(ranked, std::greater{}, [](const auto& entry) { return entry.first; });
    return ranked;
}

// Compares addresses, not IDs, so the call's account must be the very object that the world lists.
// The result counts from 1, and 0 means not ranked.
int RankOf(const Call& call) {
    const auto ranked = Ranking(call);
    const auto mine = std::ranges::find(ranked, &call.account, [](const auto& entry) { return entry.second; });
    return mine == ranked.end() ? 0 : static_cast<int>(mine - ranked.begin()) + 1;
}

bool HasBridge(const Account& account) { return !account.m_Bridge.m_Enemies.empty(); }
bool BridgeOver(const Call& call) { return call.now - call.account.m_Bridge.m_StartedAt > kBridgeSeconds; }
// Held at 0, so that a count above the limit can't give a negative number.
int AttacksLeft(const Account& account) { return std::max(0, kBridgeAttacksPerDay - account.m_Today.m_BridgeAttacks); }

/// Five players near the caller's level, weakest first.
void NewBridge(Call& call) {
    const int level = LevelOf(call, call.account);
    const int me = call.account.m_Identity.m_ID;
    std::vector<const Account*> others =
        NearestLevels(call.world, call.tables, kFoesByExp, FoeByExp, level, kNearestPlayers,
                      [me](const Account& player) { return player.m_Identity.m_ID != me; });
    // Refused before the old bridge is touched. Of the up to eight players found, the loop below
    // then drops random ones until five are left, so bridges at the same level can differ.
    Require(others.size() >= kBridgeEnemyCount);
    while (others.size() > kBridgeEnemyCount) others.erase(others.begin() + call.random.Range(0, int(others.size())));
    std::ranges::stable_sort(others, {}, [](const Account* player) { return player->m_Decks.m_MaxBattleRating; });

    // The fields are replaced one by one because `m_Points` must survive: it adds up over all
    // claimed bridges.
    Bridge& bridge = call.account.m_Bridge;
    bridge.m_StartedAt = call.now;
    bridge.m_Enemies.clear();
    for (const Account* enemy : others) bridge.m_Enemies.push_back(enemy->m_Identity.m_ID);
    // Runs parallel to `m_Enemies`: entry 2 is 1 once the third enemy is beaten.
    bridge.m_Beaten.assign(kBridgeEnemyCount, 0);
    // Fixed now, so a level gained during the bridge changes nothing. Level 20 gives 12'000 gold,
    // which `BridgePoints` turns into 240 points when claimed.
    bridge.m_Gold = 2'000 + 500 * std::int64_t{level};
    bridge.m_Claimed = false;
}

Reply BridgeInfo(Call& call) {
    // A reference, so the reply below shows the new bridge if one is made. Replacing a bridge
    // whose time is up also drops a reward that was earned but not claimed.
    const Bridge& bridge = call.account.m_Bridge;
    if (!HasBridge(call.account) || bridge.m_Claimed || call.now - bridge.m_StartedAt >= kBridgeSeconds) {
        NewBridge(call);
    }
    // 0 would stop the client's timer.
    const Moment elapsed = std::max<Moment>(1, call.now - bridge.m_StartedAt);
    // The first row describes the bridge; the enemies follow in the order that `AttackIndex`
    // counts in `EndBridge`.
    Reply reply;
    reply.AddRow(elapsed, bridge.m_Enemies, bridge.m_Beaten, AttacksLeft(call.account), bridge.m_Gold, RankOf(call),
                 Points(call, call.account));
    for (const int userID : bridge.m_Enemies) {
        const Account& enemy = Found(call.world.Find(userID));
        const Membership clan = MembershipOf(call.world, userID, call.now);
        reply.AddRow(userID, enemy.m_NickName, clan.m_Level, clan.m_Name, enemy.m_Decks.m_MaxBattleRating,
                     enemy.m_Progress.m_Exp, enemy.m_Progress.m_MasterCharIndex, enemy.m_Progress.m_MasterGrade);
    }
    return reply;
}

Reply EnemyHeroes(Call& call) {
    const int userID = call.Int("EnemyUserID");
    // Only the caller's present enemies can be looked at, not any player by ID.
    Require(std::ranges::count(call.account.m_Bridge.m_Enemies, userID) == 1);
    const Account& enemy = Found(call.world.Find(userID));
    const Belongings& owned = enemy.m_Belongings;
    Reply reply;
    reply.AddRow(enemy.m_NickName, owned.m_PrincessCostume, 0, owned.m_Equipment, enemy.m_Decks.m_Party,
                 enemy.m_Decks.m_Pet, owned.m_PetExp);
    for (const int uniqueIndex : enemy.m_Decks.m_Party) {
        // A party place without an owned hero is skipped, so there may be fewer hero rows than
        // places.
        if (!enemy.m_Heroes.contains(uniqueIndex)) continue;
        const Hero& hero = enemy.m_Heroes.at(uniqueIndex);
        reply.AddRow("", hero.m_CharIndex, hero.m_UniqueIndex, hero.m_Exp, hero.m_Grade, hero.m_Options,
                     hero.m_OptionValues, hero.m_Runes, hero.m_SkillLevel, hero.m_Weapon, hero.m_Passive,
                     hero.m_EnchantLevel);
    }
    return reply;
}

Reply StartBridge(Call& call) {
    Account& account = call.account;
    Require(HasBridge(account) && !BridgeOver(call) && AttacksLeft(account) > 0);
    // Counted at the start, so a fight that is never ended still uses up an attack.
    ++account.m_Today.m_BridgeAttacks;
    const StartedStage& started = BeginBattle(account, BattleMode::kLogbridge, 0);
    return Row("", started.m_StartCount, AttacksLeft(account));
}

/// The win is the client's word; the enemy's rating it sends is not needed.
Reply EndBridge(Call& call) {
    const StartedStage started = ClaimBattle(call, BattleMode::kLogbridge, "StageStartCnt");
    std::vector<int>& beaten = call.account.m_Bridge.m_Beaten;
    const int place = call.Int("AttackIndex", 0, kBridgeEnemyCount - 1);
    // The size check matters for an account without a bridge, whose list may be empty. An enemy
    // already beaten is refused, while a loss leaves 0 and allows another try.
    Require(place < static_cast<int>(beaten.size()) && beaten[place] == 0);
    const bool won = call.Flag("isWin");
    if (won) beaten[place] = 1;
    return Row("", started.m_StartCount, won ? 1 : 0, beaten);
}

Reply BridgeReward(Call& call) {
    Account& account = call.account;
    Bridge& bridge = account.m_Bridge;
    // In an empty list no entry is 0 either, so without `HasBridge` an account that never had a
    // bridge would count as cleared. The time is not checked: a cleared bridge can be claimed
    // until `BridgeInfo` replaces it.
    const bool cleared = HasBridge(account) && std::ranges::count(bridge.m_Beaten, 0) == 0;
    Require(cleared && !bridge.m_Claimed);
    bridge.m_Claimed = true;
    account.Earn(bridge.m_Gold, LoginReply::kLogBridge);
    bridge.m_Points += BridgePoints(bridge.m_Gold);
    return Row("", account.Gold(), RankOf(call), bridge.m_Points);
}

Reply ResetAttacks(Call& call) {
    Account& account = call.account;
    // Refused while attacks remain, so rubies can't be spent on a partly used count.
    Require(AttacksLeft(account) == 0);
    account.Pay(Currency::Ruby, kAttackResetPrice);
    account.m_Today.m_BridgeAttacks = 0;
    return Row("", account.Rubies(), AttacksLeft(account));
}

Reply BridgeRanking(Call& call) {
    Reply reply;
    auto ranked = Ranking(call);
    // Without the minimum, `resize` would pad a shorter ranking with null players, which the loop
    // below would then follow.
    ranked.resize(std::min(ranked.size(), kRankedRows));
    for (const auto& [points, player] : ranked) reply.AddRow(player->m_Identity.m_ID, player->m_NickName, points);
    return reply;
}

}  // namespace

void AddLogbridgeCommands(Commands& commands) {
    commands.m_Game["getlogbridgeinfo"] = BridgeInfo;
    commands.m_Game["getlogbridgeenemycharinfo"] = EnemyHeroes;
    commands.m_Game["startlogbridge"] = StartBridge;
    commands.m_Game["endlogbridge"] = EndBridge;
    commands.m_Game["getlogbridgereward"] = BridgeReward;
    commands.m_Game["resetlogbridgeattackcnt"] = ResetAttacks;
    commands.m_Game["logbridgeranking"] = BridgeRanking;
    // The marks belong with the commands: `Ranking` and `NewBridge` query the world by these
    // names.
    commands.m_Marks.emplace(kPointsHeld, PointsHeld);
    commands.m_Marks.emplace(kFoesByExp, FoeByExp);
}

}  // namespace crownlane::server
