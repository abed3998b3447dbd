#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "server/core/Call.h"
#include "server/modes/SiegeClock.h"

namespace crownlane::server {

/// What tells the clan hideouts from the private ones. Both run on one clock.
struct SiegeKind {
    BattleMode m_Mode;
    bool m_ForClans;
    /// Registration costs this many times the level record's span, and an attack this many times its battle's gold.
    int m_PriceScale;
    int m_AttackScale;
    const char* m_Table;
    const char* m_Info;
    const char* m_Register;
    const char* m_Start;
    const char* m_Report;
    const char* m_End;
};

inline constexpr SiegeKind kClanHideouts{.m_Mode = BattleMode::kAzit,
                                         .m_ForClans = true,
                                         .m_PriceScale = 1,
                                         .m_AttackScale = 10,
                                         .m_Table = "getazittableinfo",
                                         .m_Info = "getazitinfo",
                                         .m_Register = "regazitattack",
                                         .m_Start = "startazit",
                                         .m_Report = "reportreducehp",
                                         .m_End = "endazit"};
inline constexpr SiegeKind kPrivateHideouts{.m_Mode = BattleMode::kPrivateAzit,
                                            .m_ForClans = false,
                                            .m_PriceScale = 1000,
                                            .m_AttackScale = 1000,
                                            .m_Table = "getprivateazittableinfo",
                                            .m_Info = "getprivateazitinfo",
                                            .m_Register = "regprivateazitattack",
                                            .m_Start = "startprivateazit",
                                            .m_Report = "reportprivateazitreducehp",
                                            .m_End = "endprivateazit"};

/// A target's boss and what it costs to register for it and to attack it.
struct Target {
    int m_Index = 0;
    std::int64_t m_MaxHP = 0;
    std::int64_t m_RegisterPrice = 0;
    std::int64_t m_AttackPrice = 0;
    int m_RewardRubies = 0;
};

/// The marks by which the private hideouts find their holders (by the battle they took it in) and those registered
/// (by the battle they are registered for).
std::optional<std::int64_t> PrivateHeld(const Account& player);
std::optional<std::int64_t> PrivateEntry(const Account& player);
inline constexpr std::string_view kPrivateHeld = "private hideout held";
inline constexpr std::string_view kPrivateEntry = "private hideout entry";

/// Refuses an index with no record.
Target TargetOf(const Call& call, const SiegeKind& kind, int index);
int TargetCount(const Call& call, const SiegeKind& kind);

/// One entrant as the commands see it: a clan, or a player at the private hideouts. Its entry is that of the
/// battle now, with what its seeded members or the seeded player took by now counted in.
struct Entrant {
    int m_Index = 0;
    std::string m_Name;
    SiegeEntry m_Entry;
    const SiegeHold* m_Held = nullptr;
};

/// The entrants that matter to the battle now: every open clan; at the private hideouts the seeded players, the
/// holders and those registered in it. The other players hold nothing and are registered for nothing in it.
std::vector<Entrant> Entrants(const Call& call, const SiegeKind& kind, const SiegeSchedule& schedule);
Entrant EntrantOf(const Call& call, const SiegeKind& kind, const SiegeSchedule& schedule, int index);
const Entrant* HolderOf(const std::vector<Entrant>& entrants, int target);
/// Whether the target has fallen in that battle, and so has a holder who took it then.
bool FellIn(const std::vector<Entrant>& entrants, int target, int battle);

/// What the entrant's boss has left in that battle.
std::int64_t HitPointsLeft(const Target& target, const SiegeEntry& entry, int battle);

SiegeEntry& EditEntry(Call& call, const SiegeKind& kind, int entrant);
/// The first entrant to bring its boss to 0 in a battle takes the target from whoever held it.
void Take(Call& call, const SiegeKind& kind, int entrant, int target, int battle);

/// A clan's part in the hideouts as its own record shows it: its registration, what its boss has left in that battle
/// and how many of its members attacked there, and the hideout that it holds (-1 for none).
struct ClanSiegeFigures {
    int m_Battle = 0;
    int m_Target = -1;
    std::int64_t m_HitPointsLeft = 0;
    int m_Attacks = 0;
    int m_Held = -1;
};
ClanSiegeFigures ClanFiguresOf(const Call& call, const SiegeSchedule& schedule, int clan);

/// Before each command: each battle over since the last command is settled in its turn, its seeded falls taking their
/// targets and then its holders paid once by mail; then the seeded bosses that fell by now in the battle running.
void SettleSieges(Call& call, const SiegeKind& kind, const SiegeSchedule& schedule);

}  // namespace crownlane::server
