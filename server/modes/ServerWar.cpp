/*
 * Works out who holds each throne or board cell in a war between worlds, and how far each entrant
 * has brought its boss down. Registrations of wholly seeded entrants and the attacks of seeded
 * players are not stored: they are drawn again from fixed seeds when asked for, and the attacks
 * are added to the stored damage. Falls found that way are turned into stored holds by SettleFalls
 * and Take. Holds, entries and the last winner live in one War per kind, which spans the worlds.
 * SettleWar brings them up to the present, so it has to run before they are read.
 */
#include "server/modes/ServerWar.h"

#include <algorithm>
#include <array>
#include <optional>

#include "base/Numbers.h"
#include "base/Settings.h"
#include "server/core/Clan.h"
#include "server/modes/SeededAttacks.h"
#include "tables/data/LevelRules.h"

namespace crownlane::server {
namespace {

constexpr int kWorlds = Settings::kServerCount;
constexpr int kBoardCells = kBoardSide * kBoardSide;
constexpr int kLine = 5;

// The same arguments give the same draws, which is what lets seeded behaviour be recomputed
// instead of stored. Salts keep the uses apart: 1 for registration, 2 for the share, 3 for
// founding, and 4 plus the member shifted by 8 bits for attack times, whose low byte stays 4 and
// so never meets the others. Changing a seed or a salt changes battles already under way.
Random Chance(const WarKind& kind, int battle, int server, int entrant, std::uint64_t salt) {
    Random chance(static_cast<std::uint64_t>(battle) * 0x9E3779B97F4A7C15ull ^
                  static_cast<std::uint64_t>(entrant) * 0xBF58476D1CE4E5B9ull ^
                  static_cast<std::uint64_t>(server + 1) << 44 ^ (kind.m_ForClans ? 0x5741ull : 0x46495645ull) ^ salt);
    chance.Bits();
    return chance;
}

War& EditWar(Call& call, const WarKind& kind) {
    War& war = call.realm->EditWars().*kind.m_War;
    // Only ever grows the holds, so any target below WarTargetCount can be indexed afterwards and
    // no hold is lost if the table gets shorter.
    war.m_Holds.resize(std::max<size_t>(war.m_Holds.size(), WarTargetCount(call, kind)));
    return war;
}

const War& SharedWar(Call& call, const WarKind& kind) { return call.realm->SharedWars().*kind.m_War; }

WarSide ClanSide(const World& world, const Clan& clan) {
    WarSide side{.m_Server = world.Index(),
                 .m_Index = clan.m_Index,
                 .m_Name = clan.m_Name,
                 .m_Members = static_cast<int>(clan.m_Members.size()),
                 .m_Level = clan.Level(),
                 .m_Points = clan.m_Points};
    // Members whose account is gone count as seeded, so a clan can be wholly seeded with no
    // account left in it.
    side.m_Seeded = static_cast<int>(SeededMembersOf(world, clan).size());
    if (const Account* master = world.Find(clan.m_MasterID)) side.m_Master = master->m_NickName;
    return side;
}

WarSide PlayerSide(const Call& call, const World& world, const Account& player) {
    return {.m_Server = world.Index(),
            .m_Index = player.m_Identity.m_ID,
            .m_Name = player.m_NickName,
            .m_Seeded = IsSeededPlayer(player) ? 1 : 0,
            .m_Level = LevelAt(call.tables, player.m_Progress.m_Exp)};
}

/// The players of a world who are anything to the board: the seeded ones, who register by themselves, and those who
/// stand behind a registration, by rising id. The others have no entry and can fall on no cell.
std::vector<const Account*> BoardPlayers(Call& call, const WarKind& kind, const World& world) {
    std::vector<const Account*> players = world.SeededPlayers();
    for (const WarEntry& entry : SharedWar(call, kind).m_Entries) {
        const Account* player = entry.m_Server == world.Index() ? world.Find(entry.m_Entrant) : nullptr;
        // Seeded players are in the list already. An entry of any battle, even an old one, is
        // enough to bring a real player in.
        if (player && !IsSeededPlayer(*player)) players.push_back(player);
    }
    const auto id = [](const Account* player) { return player->m_Identity.m_ID; };
    std::ranges::sort(players, {}, id);
    // Drops only neighbouring repeats, hence the sort by id before it.
    const auto [repeats, end] = std::ranges::unique(players, {}, id);
    players.erase(repeats, end);
    return players;
}

// The order, by rising server and for players by rising id, matters: SettleFalls gives a target to
// the earlier side when two falls share a moment.
std::vector<WarSide> Sides(Call& call, const WarKind& kind) {
    std::vector<WarSide> sides;
    for (int server = 0; server < kWorlds; ++server) {
        const World& world = call.realm->WorldAt(server);
        if (kind.m_ForClans) {
            for (const Clan* clan : world.Clans()) {
                if (clan->IsOpen()) sides.push_back(ClanSide(world, *clan));
            }
        } else {
            for (const Account* player : BoardPlayers(call, kind, world))
                sides.push_back(PlayerSide(call, world, *player));
        }
    }
    return sides;
}

/// A wholly seeded entrant registers by itself in some battles: a clan for a throne within its level, a player for
/// any cell.
WarEntry SeededRegistration(Call& call, const WarKind& kind, const WarSide& side, int battle) {
    Random chance = Chance(kind, battle, side.m_Server, side.m_Index, 1);
    // About 60 in 100 clans and 15 in 100 players register. The empty entry stands for the rest in
    // that battle.
    if (chance.Value() >= (kind.m_ForClans ? 0.6f : 0.15f)) return {};
    const int count = WarTargetCount(call, kind);
    // Integer division opens one more throne every three levels: levels 0 to 2 reach only target
    // 0, levels 3 to 5 targets 0 and 1, level 6 target 2 as well, if the table has it. The clamp
    // needs at least one target.
    const int reach = kind.m_ForClans ? std::clamp(1 + side.m_Level / 3, 1, count) : count;
    return {.m_Server = side.m_Server,
            .m_Entrant = side.m_Index,
            .m_Battle = battle,
            .m_Target = chance.Range(0, reach),
            .m_Paid = true};
}

/// What the entrant's seeded players take of its boss over a whole battle, as a share of its hit points. A seeded
/// clan may take the bronze throne alone, late in a battle, but never the golden one; a player's seeded clanmates carry
/// most of his clan's fight for the bronze one, sooner than any seeded clan, and his attack does the rest.
double SeededShare(const WarKind& kind, const WarSide& side, int battle, int target) {
    if (side.m_Seeded == 0) return 0;
    Random chance = Chance(kind, battle, side.m_Server, side.m_Index, 2);
    if (!kind.m_ForClans) return chance.Range(0.3f, 1.3f);
    constexpr std::array kThroneScale{1.0, 0.6, 0.35};
    // Targets past the third use the last scale. A negative target must be kept out by the caller,
    // as SeededAttacksOf does, since the cast would turn it into a huge one.
    const double scale = kThroneScale[std::clamp<size_t>(target, 0, kThroneScale.size() - 1)];
    // The float comes first, so nothing is lost to integer division. With 6 seeded members of 10
    // the share is 1.02 to 1.2, enough for target 0, but 0.61 to 0.72 after the scale of target 1.
    // A seeded clan gets at most 0.66 there.
    const double share =
        side.IsSeeded() ? chance.Range(0.3f, 1.1f) : chance.Range(1.7f, 2.0f) * side.m_Seeded / side.m_Members;
    return share * scale;
}

// The entry before any seeded attack is counted in. A stored one may belong to an earlier battle,
// so users compare its battle before trusting its target or damage.
WarEntry BareEntry(Call& call, const WarKind& kind, const WarSide& side, int battle) {
    if (side.IsSeeded()) return SeededRegistration(call, kind, side, battle);
    const WarEntry* stored = StoredEntry(call, kind, side.m_Server, side.m_Index);
    return stored ? *stored : WarEntry{.m_Server = side.m_Server, .m_Entrant = side.m_Index};
}

/// The side's seeded players: a clan's seeded members (those gone count as seeded too), or the seeded player himself,
/// each with his own strength and chance in that battle.
std::vector<SeededAttacker> SeededAttackers(Call& call, const WarKind& kind, const WarSide& side, int battle) {
    if (side.m_Seeded == 0) return {};
    const World& world = call.realm->WorldAt(side.m_Server);
    const std::vector<int> members =
        kind.m_ForClans ? SeededMembersOf(world, Found(world.FindClan(side.m_Index))) : std::vector<int>{side.m_Index};
    std::vector<SeededAttacker> attackers;
    for (const int member : members) {
        attackers.push_back({.m_Member = member,
                             .m_Strength = SeededStrength(call.tables, world.Find(member)),
                             .m_Chance = Chance(kind, battle, side.m_Server, side.m_Index,
                                                4 + (static_cast<std::uint64_t>(member) << 8))});
    }
    return attackers;
}

/// The attacks of the side's seeded players in that battle, in their order: together they take the side's seeded
/// share of its boss, or what it has left.
std::vector<SeededAttack> SeededAttacksOf(Call& call, const WarKind& kind, const WarSide& side,
                                          const SiegeBattle& battle, const WarEntry& entry) {
    // An entry from another battle, without a target or not paid for brings no seeded attacks.
    // This also keeps a negative target from WarTargetOf, which would refuse the whole command.
    if (entry.m_Battle != battle.m_Index || entry.m_Target < 0 || !entry.m_Paid) return {};
    const double share = SeededShare(kind, side, battle.m_Index, entry.m_Target);
    if (share <= 0) return {};
    const std::int64_t whole = WarTargetOf(call, kind, entry.m_Target).m_MaxHP;
    // Of a boss of 1000 with a share of 1.2, the attacks are drawn to deal 1200. If 300 is already
    // stored as damage, they are cut off once they have dealt the remaining 700.
    return SeededAttacks(SeededAttackers(call, kind, side, battle.m_Index), battle.m_Start, battle.m_End,
                         ToLong(static_cast<double>(whole) * share), whole - entry.m_Damage);
}

/// The side's entry in that battle now: the seeded attacks made by now are counted in, and so are the seeded players
/// who made them.
WarEntry EntryAt(Call& call, const WarKind& kind, const WarSide& side, const SiegeBattle& battle) {
    WarEntry entry = BareEntry(call, kind, side, battle.m_Index);
    const SeededTally tally = SeededTallyAt(SeededAttacksOf(call, kind, side, battle, entry), call.now);
    // Leaves before the target is looked up, as an entry without attacks may have no valid target.
    if (tally.m_Attackers == 0) return entry;
    entry.m_Damage = std::min(WarTargetOf(call, kind, entry.m_Target).m_MaxHP, entry.m_Damage + tally.m_Damage);
    // Adds the number of different seeded players who attacked, not of their attacks.
    entry.m_Attacks += tally.m_Attackers;
    return entry;
}

/// The moment of the seeded attack that brings the side's boss to 0 in that battle, if one does.
std::optional<Moment> FallOf(Call& call, const WarKind& kind, const WarSide& side, const SiegeBattle& battle,
                             const WarEntry& entry) {
    const std::vector<SeededAttack> attacks = SeededAttacksOf(call, kind, side, battle, entry);
    // No attacks may mean no target, so WarTargetOf must not be asked yet.
    if (attacks.empty()) return std::nullopt;
    return SeededFall(attacks, WarTargetOf(call, kind, entry.m_Target).m_MaxHP - entry.m_Damage);
}

/// The targets of that battle that seeded players brought down by now go to whoever was first.
void SettleFalls(Call& call, const WarKind& kind, const SiegeBattle& battle) {
    struct First {
        Moment m_At = 0;
        const WarSide* m_Side = nullptr;
    };
    std::vector<First> firsts(WarTargetCount(call, kind));
    // Has to outlive the loops below, as each First points into it.
    const std::vector<WarSide> sides = Sides(call, kind);
    for (const WarSide& side : sides) {
        if (side.m_Seeded == 0) continue;
        const WarEntry entry = BareEntry(call, kind, side, battle.m_Index);
        const std::optional<Moment> fall = FallOf(call, kind, side, battle, entry);
        // Falls still to come are known already, but must not show before their moment.
        if (!fall || *fall > call.now) continue;
        First& first = firsts[entry.m_Target];
        if (!first.m_Side || *fall < first.m_At) first = {*fall, &side};
    }
    for (int target = 0; target < static_cast<int>(firsts.size()); ++target) {
        // Repeating this on a later call changes nothing, because Take leaves a hold of the same
        // battle alone.
        if (firsts[target].m_Side) Take(call, kind, *firsts[target].m_Side, target, battle.m_Index);
    }
}

/// The board starts half held, by seeded players of every world.
void FoundBoard(Call& call, const WarKind& kind) {
    War& war = EditWar(call, kind);
    // Keeps SettleWar from founding again, which would overwrite holds won since.
    war.m_Founded = true;
    for (int cell = 0; cell < WarTargetCount(call, kind); ++cell) {
        Random chance = Chance(kind, 0, cell, cell, 3);
        // About half the cells stay without a holder, and so does a cell whose drawn world has no
        // seeded players.
        if (chance.Value() >= 0.5f) continue;
        const World& world = call.realm->WorldAt(chance.Range(0, kWorlds));
        const std::vector<const Account*> seeded = world.SeededPlayers();
        if (seeded.empty()) continue;
        const Account& holder = *chance.Pick(seeded);
        war.m_Holds[cell] = {
            .m_Server = world.Index(), .m_Entrant = holder.m_Identity.m_ID, .m_Name = holder.m_NickName};
    }
}

bool FiveInALine(const std::vector<int>& owners, int server) {
    // Row and column are checked apart, so that a run cannot wrap from the end of one row into the
    // next.
    const auto owns = [&](int row, int column) {
        const int cell = row * kBoardSide + column;
        return row >= 0 && row < kBoardSide && column >= 0 && column < kBoardSide &&
               cell < static_cast<int>(owners.size()) && owners[cell] == server;
    };
    // Four directions are enough: the opposite ones would find the same lines from their other
    // end.
    constexpr std::array<std::array<int, 2>, 4> kDirections{{{0, 1}, {1, 0}, {1, 1}, {1, -1}}};
    for (int row = 0; row < kBoardSide; ++row) {
        for (int column = 0; column < kBoardSide; ++column) {
            for (const auto& [down, across] : kDirections) {
                int run = 0;
                while (run < kLine && owns(row + run * down, column + run * across)) ++run;
                if (run == kLine) return true;
            }
        }
    }
    return false;
}

void NameWinner(Call& call, const WarKind& kind, int ended) {
    // A battle's winner is named once, so its falls must be settled before this is called.
    if (SharedWar(call, kind).m_WinnerBattle >= ended) return;
    War& war = EditWar(call, kind);
    std::vector<int> owners;
    for (const WarHold& hold : war.m_Holds) owners.push_back(hold.m_Entrant >= 0 ? hold.m_Server : -1);
    war.m_LastWinner = BoardWinner(owners);
    war.m_WinnerBattle = ended;
}

}  // namespace

WarTarget WarTargetOf(const Call& call, const WarKind& kind, int index) {
    Require(index >= 0 && index < WarTargetCount(call, kind));
    if (kind.m_ForClans) {
        const ServerBattleTable& record = Found(call.tables.Find_SBT_Table(index));
        return {index, record.m_MaxHP, record.m_RewardRubyCnt, record.m_RewardServerRubyCnt};
    }
    const Server5WinBattleTable& record = Found(call.tables.Find_SFB_Table(index));
    return {index, record.m_MaxHP, kind.m_CellRubies, kind.m_BoardServerRubies};
}

int WarTargetCount(const Call& call, const WarKind& kind) {
    int count = 0;
    // Counts up to the first missing record, so indices must run from 0 without gaps. Only the
    // board is capped.
    while (kind.m_ForClans ? call.tables.Find_SBT_Table(count) != nullptr
                           : call.tables.Find_SFB_Table(count) != nullptr && count < kBoardCells) {
        ++count;
    }
    return count;
}

std::vector<WarEntrant> WarEntrants(Call& call, const WarKind& kind, const SiegeSchedule& schedule) {
    const SiegeBattle battle = SiegeBattleAt(schedule, call.now);
    std::vector<WarEntrant> entrants;
    for (WarSide& side : Sides(call, kind)) {
        // Must be worked out before the side is moved from on the next line.
        WarEntry entry = EntryAt(call, kind, side, battle);
        entrants.push_back({std::move(side), entry});
    }
    return entrants;
}

WarSide OwnSide(Call& call, const WarKind& kind) {
    if (!kind.m_ForClans) return PlayerSide(call, call.world, call.account);
    // Found refuses a caller who is in no clan.
    return ClanSide(call.world, Found(call.world.ClanOf(call.account.m_Identity.m_ID)));
}

WarEntrant EntrantOf(Call& call, const WarKind& kind, const SiegeSchedule& schedule, const WarSide& side) {
    return {side, EntryAt(call, kind, side, SiegeBattleAt(schedule, call.now))};
}

// Returns a copy, and an empty hold for a target not stored yet. The target must not be negative.
WarHold HolderOf(Call& call, const WarKind& kind, int target) {
    const War& war = SharedWar(call, kind);
    return target < static_cast<int>(war.m_Holds.size()) ? war.m_Holds[target] : WarHold();
}

bool FellIn(Call& call, const WarKind& kind, int target, int battle) {
    const WarHold hold = HolderOf(call, kind, target);
    return hold.m_Entrant >= 0 && hold.m_Battle == battle;
}

std::int64_t HitPointsLeft(const WarTarget& target, const WarEntry& entry, int battle) {
    // Damage counts only for the same battle and target: 400 dealt to a boss of 1000 in battle 7
    // leaves 600 there, but 1000 in battle 8.
    const std::int64_t damage = entry.m_Battle == battle && entry.m_Target == target.m_Index ? entry.m_Damage : 0;
    return std::max<std::int64_t>(target.m_MaxHP - damage, 0);
}

// The pointer leads into the stored entries, so it should not be kept across EditEntry, which may
// add one and move them.
const WarEntry* StoredEntry(Call& call, const WarKind& kind, int server, int entrant) {
    for (const WarEntry& entry : SharedWar(call, kind).m_Entries) {
        if (entry.m_Server == server && entry.m_Entrant == entrant) return &entry;
    }
    return nullptr;
}

// Finds or adds, which keeps one entry per entrant. One found still carries its earlier battle,
// target and damage.
WarEntry& EditEntry(Call& call, const WarKind& kind, const WarSide& side) {
    War& war = EditWar(call, kind);
    for (WarEntry& entry : war.m_Entries) {
        if (entry.m_Server == side.m_Server && entry.m_Entrant == side.m_Index) return entry;
    }
    return war.m_Entries.emplace_back(WarEntry{.m_Server = side.m_Server, .m_Entrant = side.m_Index});
}

void Take(Call& call, const WarKind& kind, const WarSide& side, int target, int battle) {
    // A copy, since the slot is overwritten below while the old holder's name is still needed. A
    // hold from battle 4 yields to battle 5, but not to battle 4 or 3.
    const WarHold held = HolderOf(call, kind, target);
    // Nor is a target taken from one who took it in this battle, or in a later one.
    if (held.m_Entrant >= 0 && held.m_Battle >= battle) return;
    EditWar(call, kind).m_Holds[target] = {.m_Server = side.m_Server,
                                           .m_Entrant = side.m_Index,
                                           .m_Name = side.m_Name,
                                           .m_Battle = battle,
                                           .m_Previous = held.m_Name};
}

int BoardWinner(const std::vector<int>& owners) {
    std::array<int, kWorlds> cells{};
    for (const int owner : owners) {
        if (owner >= 0 && owner < kWorlds) ++cells[owner];
    }
    int winner = -1;
    // First only servers with a line compete, then, if there are none, all with a cell. Six cells
    // with a line beat twelve without. Equal counts go to the lower server, and an empty board
    // gives -1.
    for (const bool needLine : {true, false}) {
        for (int server = 0; server < kWorlds; ++server) {
            if (cells[server] == 0 || (needLine && !FiveInALine(owners, server))) continue;
            if (winner < 0 || cells[server] > cells[winner]) winner = server;
        }
        if (winner >= 0) return winner;
    }
    return winner;
}

void SettleWar(Call& call, const WarKind& kind, const SiegeSchedule& schedule) {
    if (!kind.m_ForClans && !SharedWar(call, kind).m_Founded) FoundBoard(call, kind);
    const SiegeBattle now = SiegeBattleAt(schedule, call.now);
    // The ended battle comes before the current one: a hold taken in the current battle would make
    // Take turn the older fall away. It is settled again here because its last falls may have come
    // after the last command of that battle.
    if (now.m_Index > 1) SettleFalls(call, kind, SiegeBattleOf(schedule, now.m_Index - 1));
    if (now.State(call.now) == 1) SettleFalls(call, kind, now);
    if (!kind.m_ForClans && now.m_Index > 1) NameWinner(call, kind, now.m_Index - 1);
}

}  // namespace crownlane::server
