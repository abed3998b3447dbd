#include "server/modes/SiegeWorld.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <utility>

#include "base/Numbers.h"
#include "server/core/Calendar.h"
#include "server/core/Clan.h"
#include "server/modes/SeededAttacks.h"
#include "server/social/SeededChat.h"
#include "tables/data/LevelRules.h"

namespace crownlane::server {

std::optional<std::int64_t> PrivateHeld(const Account& player) {
    const SiegeHold& held = player.m_Sieges.m_PrivateHeld;
    return held.m_Target >= 0 ? std::optional<std::int64_t>(held.m_Battle) : std::nullopt;
}

std::optional<std::int64_t> PrivateEntry(const Account& player) {
    const SiegeEntry& entry = player.m_Sieges.m_Private;
    return entry.m_Target >= 0 ? std::optional<std::int64_t>(entry.m_Battle) : std::nullopt;
}

namespace {

constexpr const char* kGoldReward = "AzitReward";
/// The rubies come as a letter, which the player opens and reads: it names the reward as the gold's mail does.
constexpr int kRewardLetter = 232;
/// One command settles at most two weeks of the usual clock's battles, those nearest: a world left alone for longer
/// lets the older ones go, so that no command runs through a season of battles or fills a mail box with them.
constexpr int kMostBattlesCaughtUp = 14 * 24;

Random Chance(const Call& call, const SiegeKind& kind, int battle, int entrant, std::uint64_t salt) {
    Random chance(static_cast<std::uint64_t>(battle) * 0x9E3779B97F4A7C15ull ^
                  static_cast<std::uint64_t>(entrant) * 0xBF58476D1CE4E5B9ull ^
                  static_cast<std::uint64_t>(call.world.Index() + 1) << 40 ^ (kind.m_ForClans ? 0 : 0x94D049BBull) ^
                  salt);
    chance.Bits();
    return chance;
}

/// An entrant as it is stored, with the seeded players behind it.
struct Side {
    int m_Index = 0;
    std::string m_Name;
    const SiegeEntry* m_Stored = nullptr;
    const SiegeHold* m_Held = nullptr;
    int m_Seeded = 0;
    int m_Members = 1;
    int m_Level = 1;

    bool IsSeeded() const { return m_Seeded >= m_Members; }
};

Side PlayerSide(const Call& call, const Account& player) {
    const PlayerSieges& own = player.m_Sieges;
    return {player.m_Identity.m_ID,
            player.m_NickName,
            &own.m_Private,
            &own.m_PrivateHeld,
            IsSeededPlayer(player) ? 1 : 0,
            1,
            LevelAt(call.tables, player.m_Progress.m_Exp)};
}

/// The entrants that may hold a target, fall on one or be registered in the battle now: every open clan, and at the
/// private hideouts the seeded players, the holders and those registered in that battle, by rising id. No other
/// player is anything to a siege, so none is walked.
std::vector<Side> Sides(const Call& call, const SiegeKind& kind, int battle) {
    std::vector<Side> sides;
    if (kind.m_ForClans) {
        for (const Clan* clan : call.world.Clans()) {
            if (!clan->IsOpen()) continue;
            sides.push_back({clan->m_Index, clan->m_Name, &clan->m_Siege, &clan->m_Held,
                             static_cast<int>(SeededMembersOf(call.world, *clan).size()),
                             static_cast<int>(clan->m_Members.size()), clan->Level()});
        }
        return sides;
    }
    std::vector<const Account*> players = call.world.SeededPlayers();
    std::ranges::copy(call.world.Marked(kPrivateHeld, PrivateHeld, 0, std::numeric_limits<std::int64_t>::max()),
                      std::back_inserter(players));
    std::ranges::copy(call.world.Marked(kPrivateEntry, PrivateEntry, battle, battle), std::back_inserter(players));
    const auto id = [](const Account* player) { return player->m_Identity.m_ID; };
    std::ranges::sort(players, {}, id);
    const auto [repeats, end] = std::ranges::unique(players, {}, id);
    players.erase(repeats, end);
    for (const Account* player : players) sides.push_back(PlayerSide(call, *player));
    return sides;
}

/// A wholly seeded entrant registers by itself, most battles, for a target within its strength.
SiegeEntry SeededRegistration(const Call& call, const SiegeKind& kind, const Side& side, int battle) {
    Random chance = Chance(call, kind, battle, side.m_Index, 1);
    if (chance.Value() >= (kind.m_ForClans ? 0.7f : 0.1f)) return {};
    const int reach =
        std::clamp(kind.m_ForClans ? 1 + side.m_Level : 1 + side.m_Level / 10, 1, TargetCount(call, kind));
    return {.m_Battle = battle, .m_Target = chance.Range(0, reach)};
}

/// What the entrant's seeded players take of its boss over a whole battle, as a share of its hit points: a seeded
/// clan often takes a low hideout alone, while a player's seeded clanmates only help him.
double SeededShare(const Call& call, const SiegeKind& kind, const Side& side, int battle, int target) {
    if (side.m_Seeded == 0) return 0;
    Random chance = Chance(call, kind, battle, side.m_Index, 2);
    const double share =
        side.IsSeeded() ? chance.Range(0.6f, 1.8f) : chance.Range(0.1f, 0.3f) * side.m_Seeded / side.m_Members;
    return share * 3.0 / (3.0 + target);
}

/// The side's registered entry, bare of what its seeded players took.
SiegeEntry BareEntry(const Call& call, const SiegeKind& kind, const Side& side, int battle) {
    return side.IsSeeded() ? SeededRegistration(call, kind, side, battle) : *side.m_Stored;
}

/// The side's seeded players: a clan's seeded members (those gone count as seeded too), or the seeded player himself.
std::vector<int> SeededMembers(const Call& call, const SiegeKind& kind, const Side& side) {
    if (side.m_Seeded == 0) return {};
    if (!kind.m_ForClans) return {side.m_Index};
    return SeededMembersOf(call.world, Found(call.world.FindClan(side.m_Index)));
}

/// The attacks of the side's seeded players in that battle, in their order: together they take the side's seeded
/// share of its boss, or what it has left.
std::vector<SeededAttack> SeededAttacksOf(const Call& call, const SiegeKind& kind, const Side& side,
                                          const SiegeBattle& battle) {
    const SiegeEntry entry = BareEntry(call, kind, side, battle.m_Index);
    if (entry.m_Battle != battle.m_Index || entry.m_Target < 0) return {};
    const std::int64_t whole = TargetOf(call, kind, entry.m_Target).m_MaxHP;
    const double share = SeededShare(call, kind, side, battle.m_Index, entry.m_Target);
    std::vector<SeededAttacker> attackers;
    for (const int member : SeededMembers(call, kind, side)) {
        attackers.push_back({.m_Member = member,
                             .m_Strength = SeededStrength(call.tables, call.world.Find(member)),
                             .m_Chance = Chance(call, kind, battle.m_Index, side.m_Index,
                                                3 + (static_cast<std::uint64_t>(member) << 8))});
    }
    return SeededAttacks(std::move(attackers), battle.m_Start, battle.m_End, ToLong(static_cast<double>(whole) * share),
                         whole - entry.m_Damage);
}

/// The side's entry in that battle at that moment: the seeded attacks made by then are counted in, and so are the
/// seeded players who made them.
SiegeEntry EntryAt(const Call& call, const SiegeKind& kind, const Side& side, const SiegeBattle& battle,
                   Moment moment) {
    SiegeEntry entry = BareEntry(call, kind, side, battle.m_Index);
    if (entry.m_Battle != battle.m_Index || entry.m_Target < 0) return entry;
    const SeededTally tally = SeededTallyAt(SeededAttacksOf(call, kind, side, battle), moment);
    entry.m_Damage = std::min(TargetOf(call, kind, entry.m_Target).m_MaxHP, entry.m_Damage + tally.m_Damage);
    entry.m_Attacks += tally.m_Attackers;
    return entry;
}

Entrant ToEntrant(const Call& call, const SiegeKind& kind, const SiegeSchedule& schedule, const Side& side) {
    return {side.m_Index, side.m_Name, EntryAt(call, kind, side, SiegeBattleAt(schedule, call.now), call.now),
            side.m_Held};
}

SiegeHold& EditHold(Call& call, const SiegeKind& kind, int entrant) {
    if (kind.m_ForClans) return call.world.EditClan(entrant).m_Held;
    return call.world.Edit(entrant).m_Sieges.m_PrivateHeld;
}

/// The moment of the seeded attack that brings the side's boss to 0 in that battle, if one does.
std::optional<Moment> FallOf(const Call& call, const SiegeKind& kind, const Side& side, const SiegeBattle& battle,
                             int target) {
    const SiegeEntry entry = BareEntry(call, kind, side, battle.m_Index);
    if (entry.m_Battle != battle.m_Index || entry.m_Target != target) return std::nullopt;
    return SeededFall(SeededAttacksOf(call, kind, side, battle), TargetOf(call, kind, target).m_MaxHP - entry.m_Damage);
}

/// The targets of that battle that seeded players brought down by now go to whoever was first. A side can fall only on
/// the target of its own entry, so each side's fall is worked out once, whatever the number of targets.
void SettleFalls(Call& call, const SiegeKind& kind, const SiegeBattle& battle) {
    const int targets = TargetCount(call, kind);
    // By target: the earliest fall so far and its side, the first side of the earliest moment.
    std::map<int, std::pair<Moment, int>> firsts;
    for (const Side& side : Sides(call, kind, battle.m_Index)) {
        const int target = BareEntry(call, kind, side, battle.m_Index).m_Target;
        if (target < 0 || target >= targets) continue;
        const std::optional<Moment> fall = FallOf(call, kind, side, battle, target);
        if (!fall || *fall > call.now) continue;
        const auto [first, fresh] = firsts.try_emplace(target, *fall, side.m_Index);
        if (!fresh && *fall < first->second.first) first->second = {*fall, side.m_Index};
    }
    for (const auto& [target, first] : firsts) Take(call, kind, first.second, target, battle.m_Index);
}

/// The seeded members of a clan who have attacked in that battle by now keep what their own attacks took of its boss:
/// the figures that their clan's rows show.
void RecordSeededAttackers(Call& call, const SiegeBattle& battle) {
    for (const Side& side : Sides(call, kClanHideouts, battle.m_Index)) {
        std::map<int, std::int64_t> points;
        for (const SeededAttack& attack : SeededAttacksOf(call, kClanHideouts, side, battle)) {
            if (attack.m_At <= call.now) points[attack.m_Member] += attack.m_Damage;
        }
        for (const auto& [member, taken] : points) {
            const Account* player = call.world.Find(member);
            if (!player || (player->m_Sieges.m_ClanAttackBattle == battle.m_Index &&
                            player->m_Sieges.m_ClanAttackPoints == taken)) {
                continue;
            }
            PlayerSieges& own = call.world.Edit(member).m_Sieges;
            if (own.m_ClanAttackBattle != battle.m_Index) own.EnterClanBattle(battle.m_Index, WeekNumber(call.now));
            own.m_ClanAttackPoints = taken;
        }
    }
}

/// The last battle whose holders are paid, or 0 before the world's first.
int SettledBattle(const Call& call, const SiegeKind& kind) {
    const std::map<int, int>& settled = call.world.Record().m_SettledPeriods;
    const auto found = settled.find(static_cast<int>(kind.m_Mode));
    return found == settled.end() ? 0 : found->second;
}

/// After each battle its holders are paid once: every real member of a holding clan, or the private holder.
void PayHolders(Call& call, const SiegeKind& kind, int ended) {
    for (const Side& side : Sides(call, kind, ended)) {
        const SiegeHold& held = *side.m_Held;
        if (held.m_Target < 0 || held.m_PaidBattle >= ended || held.m_Battle > ended) continue;
        const Target target = TargetOf(call, kind, held.m_Target);
        EditHold(call, kind, side.m_Index).m_PaidBattle = ended;
        std::vector<int> paid{side.m_Index};
        if (kind.m_ForClans) {
            paid.clear();
            for (const ClanMember& member : Found(call.world.FindClan(side.m_Index)).m_Members) {
                paid.push_back(member.m_UserID);
            }
        }
        for (const int userID : paid) {
            const Account* player = call.world.Find(userID);
            if (!player || IsSeededPlayer(*player)) continue;
            Account& edited = call.world.Edit(userID);
            edited.Deliver(
                {.m_Kind = "Mail", .m_Amount = target.m_RewardRubies, .m_Message = InEveryLanguage(kRewardLetter)},
                call.now);
            if (kind.m_ForClans) {
                edited.Deliver({.m_Kind = kGoldReward, .m_Amount = static_cast<int>(target.m_AttackPrice)}, call.now);
            }
        }
    }
}

}  // namespace

Target TargetOf(const Call& call, const SiegeKind& kind, int index) {
    int level = 0;
    Target target{.m_Index = index};
    if (kind.m_ForClans) {
        const AzitTable& record = Found(call.tables.Find_AZT_Table(index));
        level = record.m_AzitMonsterLevel;
        target.m_MaxHP = record.m_MaxHP;
        target.m_RewardRubies = record.m_RewardRubyCnt;
    } else {
        const PrivateAzitTable& record = Found(call.tables.Find_PAZ_Table(index));
        level = record.m_AzitMonsterLevel;
        target.m_MaxHP = record.m_MaxHP;
        target.m_RewardRubies = record.m_RewardRuby;
    }
    const CharLevelTable& rules = Found(call.tables.Find_LVT_Table(level));
    target.m_RegisterPrice = std::int64_t{kind.m_PriceScale} * rules.m_iNextLevelNeedExp;
    target.m_AttackPrice = std::int64_t{kind.m_AttackScale} * rules.m_iOneBattleGetGold;
    return target;
}

int TargetCount(const Call& call, const SiegeKind& kind) {
    int count = 0;
    while (kind.m_ForClans ? call.tables.Find_AZT_Table(count) != nullptr
                           : call.tables.Find_PAZ_Table(count) != nullptr) {
        ++count;
    }
    return count;
}

std::vector<Entrant> Entrants(const Call& call, const SiegeKind& kind, const SiegeSchedule& schedule) {
    std::vector<Entrant> entrants;
    for (const Side& side : Sides(call, kind, SiegeBattleAt(schedule, call.now).m_Index)) {
        entrants.push_back(ToEntrant(call, kind, schedule, side));
    }
    return entrants;
}

Entrant EntrantOf(const Call& call, const SiegeKind& kind, const SiegeSchedule& schedule, int index) {
    if (!kind.m_ForClans) return ToEntrant(call, kind, schedule, PlayerSide(call, Found(call.world.Find(index))));
    for (const Side& side : Sides(call, kind, 0)) {
        if (side.m_Index == index) return ToEntrant(call, kind, schedule, side);
    }
    throw Refusal{};
}

const Entrant* HolderOf(const std::vector<Entrant>& entrants, int target) {
    for (const Entrant& entrant : entrants) {
        if (entrant.m_Held->m_Target == target) return &entrant;
    }
    return nullptr;
}

bool FellIn(const std::vector<Entrant>& entrants, int target, int battle) {
    const Entrant* holder = HolderOf(entrants, target);
    return holder && holder->m_Held->m_Battle == battle;
}

std::int64_t HitPointsLeft(const Target& target, const SiegeEntry& entry, int battle) {
    const std::int64_t damage = entry.m_Battle == battle && entry.m_Target == target.m_Index ? entry.m_Damage : 0;
    return std::max<std::int64_t>(target.m_MaxHP - damage, 0);
}

SiegeEntry& EditEntry(Call& call, const SiegeKind& kind, int entrant) {
    if (kind.m_ForClans) return call.world.EditClan(entrant).m_Siege;
    return call.world.Edit(entrant).m_Sieges.m_Private;
}

void Take(Call& call, const SiegeKind& kind, int entrant, int target, int battle) {
    std::string previous;
    for (const Side& side : Sides(call, kind, battle)) {
        if (side.m_Held->m_Target != target) continue;
        // Nor is a target taken from one who took it in this battle, or in a later one.
        if (side.m_Held->m_Battle >= battle) return;
        previous = side.m_Name;
        EditHold(call, kind, side.m_Index) = {};
    }
    SiegeHold& held = EditHold(call, kind, entrant);
    held = {.m_Target = target, .m_Battle = battle, .m_Previous = previous, .m_PaidBattle = held.m_PaidBattle};
    if (kind.m_ForClans) return;
    PlayerSieges& own = call.world.Edit(entrant).m_Sieges;
    if (const int today = DayNumber(call.now); own.m_WinDay != today) {
        own.m_WinDay = today;
        own.m_Wins = 0;
    }
    ++own.m_Wins;
}

ClanSiegeFigures ClanFiguresOf(const Call& call, const SiegeSchedule& schedule, int clan) {
    const Entrant entrant = EntrantOf(call, kClanHideouts, schedule, clan);
    const SiegeEntry& entry = entrant.m_Entry;
    ClanSiegeFigures figures{.m_Battle = entry.m_Battle,
                             .m_Target = entry.m_Target,
                             .m_Attacks = entry.m_Attacks,
                             .m_Held = entrant.m_Held->m_Target};
    if (entry.m_Target >= 0) {
        figures.m_HitPointsLeft = HitPointsLeft(TargetOf(call, kClanHideouts, entry.m_Target), entry, entry.m_Battle);
    }
    return figures;
}

void SettleSieges(Call& call, const SiegeKind& kind, const SiegeSchedule& schedule) {
    const SiegeBattle now = SiegeBattleAt(schedule, call.now);
    const int last = now.m_Index - 1;
    const int settled = SettledBattle(call, kind);
    // A world first seen settles the battle just over, and no earlier one: the clock counts from 1970.
    const int first = settled == 0 ? last : std::max(settled + 1, last - kMostBattlesCaughtUp + 1);
    for (int battle = std::max(first, 1); battle <= last; ++battle) {
        SettleFalls(call, kind, SiegeBattleOf(schedule, battle));
        PayHolders(call, kind, battle);
    }
    if (first <= last) call.world.EditRecord().m_SettledPeriods[static_cast<int>(kind.m_Mode)] = last;
    // A fight begun before the end may take its target with its last reports, after the battle is settled: that
    // holder is paid for it too, once.
    if (first > last && last >= 1) PayHolders(call, kind, last);
    if (now.State(call.now) == 1) SettleFalls(call, kind, now);
    if (kind.m_ForClans && now.State(call.now) == 1) RecordSeededAttackers(call, now);
}

}  // namespace crownlane::server
