#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "server/core/Call.h"
#include "server/core/Wars.h"
#include "server/modes/SiegeClock.h"

namespace crownlane::server {

/// What tells the cross-server clan battle from the 5-win board. Both run on the sieges' clock, and both keep their
/// state where all six worlds see it.
struct WarKind {
    BattleMode m_Mode;
    bool m_ForClans;
    War Wars::*m_War;
    WarFight PlayerWars::*m_Fight;
    /// Rubies: the registration's fee, a board cell's conquest reward and the board's server reward.
    int m_Fee;
    int m_CellRubies;
    int m_BoardServerRubies;
};

inline constexpr WarKind kClanWar{.m_Mode = BattleMode::kServerBattle,
                                  .m_ForClans = true,
                                  .m_War = &Wars::m_Clans,
                                  .m_Fight = &PlayerWars::m_ClanFight,
                                  .m_Fee = 300,
                                  .m_CellRubies = 0,
                                  .m_BoardServerRubies = 0};
inline constexpr WarKind kBoardWar{.m_Mode = BattleMode::kServer5WinBattle,
                                   .m_ForClans = false,
                                   .m_War = &Wars::m_Board,
                                   .m_Fight = &PlayerWars::m_BoardFight,
                                   .m_Fee = 10,
                                   .m_CellRubies = 50,
                                   .m_BoardServerRubies = 30};

/// The board is six cells a side.
inline constexpr int kBoardSide = 6;

/// A throne or a cell, and what taking it pays.
struct WarTarget {
    int m_Index = 0;
    std::int64_t m_MaxHP = 0;
    int m_Rubies = 0;
    int m_ServerRubies = 0;
};

/// Refuses an index with no record.
WarTarget WarTargetOf(const Call& call, const WarKind& kind, int index);
int WarTargetCount(const Call& call, const WarKind& kind);

/// An entrant of some world as the records show it: a clan, or a player on the board.
struct WarSide {
    int m_Server = 0;
    int m_Index = 0;
    std::string m_Name;
    int m_Seeded = 0;
    int m_Members = 1;
    int m_Level = 1;
    /// A clan's master's nickname and points.
    std::string m_Master;
    int m_Points = 0;

    bool IsSeeded() const { return m_Seeded >= m_Members; }
};

/// An entrant with its entry in the battle now, what its seeded players took by now counted in.
struct WarEntrant {
    WarSide m_Side;
    WarEntry m_Entry;
};

std::vector<WarEntrant> WarEntrants(Call& call, const WarKind& kind, const SiegeSchedule& schedule);
/// The caller's own entrant: his clan (refused when he has none) or himself.
WarSide OwnSide(Call& call, const WarKind& kind);
WarEntrant EntrantOf(Call& call, const WarKind& kind, const SiegeSchedule& schedule, const WarSide& side);

/// The target's holder; an empty hold when nobody holds it.
WarHold HolderOf(Call& call, const WarKind& kind, int target);
bool FellIn(Call& call, const WarKind& kind, int target, int battle);
std::int64_t HitPointsLeft(const WarTarget& target, const WarEntry& entry, int battle);

/// The stored entry of a signed-in player's entrant, made when there is none.
WarEntry& EditEntry(Call& call, const WarKind& kind, const WarSide& side);
const WarEntry* StoredEntry(Call& call, const WarKind& kind, int server, int entrant);
/// The first entrant to bring its boss to 0 in a battle takes the target from whoever held it.
void Take(Call& call, const WarKind& kind, const WarSide& side, int target, int battle);

/// The world with five cells in a line, else the one with most cells (the lower index on a tie); -1 for an empty
/// board. `owners` holds each cell's world, -1 for none, row by row.
int BoardWinner(const std::vector<int>& owners);

/// Before each command of the war: the board's first holders, the seeded entrants' bosses that fell by now, and the
/// winner of the board's last battle that is over.
void SettleWar(Call& call, const WarKind& kind, const SiegeSchedule& schedule);

}  // namespace crownlane::server
