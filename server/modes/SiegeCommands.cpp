#include <algorithm>
#include <string>
#include <vector>

#include "base/Parse.h"
#include "server/battle/SharedBoss.h"
#include "server/core/Calendar.h"
#include "server/core/Clan.h"
#include "server/modes/SiegeClock.h"
#include "tables/data/ClanRules.h"

namespace crownlane::server {
namespace {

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

constexpr SiegeKind kClanHideouts{.m_Mode = BattleMode::kAzit,
                                  .m_ForClans = true,
                                  .m_PriceScale = 1,
                                  .m_AttackScale = 10,
                                  .m_Table = "getazittableinfo",
                                  .m_Info = "getazitinfo",
                                  .m_Register = "regazitattack",
                                  .m_Start = "startazit",
                                  .m_Report = "reportreducehp",
                                  .m_End = "endazit"};
constexpr SiegeKind kPrivateHideouts{.m_Mode = BattleMode::kPrivateAzit,
                                     .m_ForClans = false,
                                     .m_PriceScale = 1000,
                                     .m_AttackScale = 1000,
                                     .m_Table = "getprivateazittableinfo",
                                     .m_Info = "getprivateazitinfo",
                                     .m_Register = "regprivateazitattack",
                                     .m_Start = "startprivateazit",
                                     .m_Report = "reportprivateazitreducehp",
                                     .m_End = "endprivateazit"};

/// A siege battle's own limit, and then some for its last replies.
constexpr int kFightSeconds = 300;
constexpr const char* kGoldReward = "AzitReward";

/// A target's boss and what it costs to register for it and to attack it.
struct Target {
    int m_Index = 0;
    std::int64_t m_MaxHP = 0;
    std::int64_t m_RegisterPrice = 0;
    std::int64_t m_AttackPrice = 0;
    int m_RewardRubies = 0;
};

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

/// One entrant as the commands see it: a clan, or a player at the private hideouts.
struct Entrant {
    int m_Index = 0;
    std::string m_Name;
    const SiegeEntry* m_Entry = nullptr;
    const SiegeHold* m_Held = nullptr;
};

std::vector<Entrant> Entrants(const Call& call, const SiegeKind& kind) {
    std::vector<Entrant> entrants;
    if (kind.m_ForClans) {
        for (const Clan* clan : call.world.Clans()) {
            if (clan->IsOpen()) entrants.push_back({clan->m_Index, clan->m_Name, &clan->m_Siege, &clan->m_Held});
        }
    } else {
        for (const Account* player : call.world.Players()) {
            const PlayerSieges& own = player->m_Sieges;
            entrants.push_back({player->m_Identity.m_ID, player->m_NickName, &own.m_Private, &own.m_PrivateHeld});
        }
    }
    return entrants;
}

const Entrant* HolderOf(const std::vector<Entrant>& entrants, int target) {
    for (const Entrant& entrant : entrants) {
        if (entrant.m_Held->m_Target == target) return &entrant;
    }
    return nullptr;
}

/// The caller's own entrant; refuses one in no clan at the clan hideouts.
int OwnEntrant(const Call& call, const SiegeKind& kind) {
    if (!kind.m_ForClans) return call.account.m_Identity.m_ID;
    return Found(call.world.ClanOf(call.account.m_Identity.m_ID)).m_Index;
}

SiegeEntry& EditEntry(Call& call, const SiegeKind& kind, int entrant) {
    if (kind.m_ForClans) return call.world.EditClan(entrant).m_Siege;
    return call.world.Edit(entrant).m_Sieges.m_Private;
}

SiegeHold& EditHold(Call& call, const SiegeKind& kind, int entrant) {
    if (kind.m_ForClans) return call.world.EditClan(entrant).m_Held;
    return call.world.Edit(entrant).m_Sieges.m_PrivateHeld;
}

std::int64_t HitPointsLeft(const Target& target, const SiegeEntry& entry, int battle) {
    const std::int64_t damage = entry.m_Battle == battle && entry.m_Target == target.m_Index ? entry.m_Damage : 0;
    return std::max<std::int64_t>(target.m_MaxHP - damage, 0);
}

bool FellIn(const std::vector<Entrant>& entrants, int target, int battle) {
    const Entrant* holder = HolderOf(entrants, target);
    return holder && holder->m_Held->m_Battle == battle;
}

/// The first entrant to bring its boss to 0 in a battle takes the target from whoever held it.
void Take(Call& call, const SiegeKind& kind, int entrant, int target, int battle) {
    const std::vector<Entrant> entrants = Entrants(call, kind);
    if (FellIn(entrants, target, battle)) return;
    std::string previous;
    if (const Entrant* holder = HolderOf(entrants, target)) {
        previous = holder->m_Name;
        EditHold(call, kind, holder->m_Index) = {};
    }
    SiegeHold& held = EditHold(call, kind, entrant);
    held = {.m_Target = target, .m_Battle = battle, .m_Previous = previous, .m_PaidBattle = held.m_PaidBattle};
    if (!kind.m_ForClans) {
        PlayerSieges& own = call.world.Edit(entrant).m_Sieges;
        const int today = DayNumber(call.now);
        if (own.m_WinDay != today) {
            own.m_WinDay = today;
            own.m_Wins = 0;
        }
        ++own.m_Wins;
    }
}

int TodaysWins(const Call& call) {
    const PlayerSieges& own = call.account.m_Sieges;
    return own.m_WinDay == DayNumber(call.now) ? own.m_Wins : 0;
}

/// The caller's registration, as the map shows it.
const SiegeEntry* OwnEntry(const Call& call, const SiegeKind& kind) {
    if (!kind.m_ForClans) return &call.account.m_Sieges.m_Private;
    const Clan* clan = call.world.ClanOf(call.account.m_Identity.m_ID);
    return clan ? &clan->m_Siege : nullptr;
}

Reply Map(Call& call, const SiegeKind& kind, const SiegeSchedule& schedule) {
    const SiegeBattle battle = SiegeBattleAt(schedule, call.now);
    static const SiegeEntry none;
    const SiegeEntry* own = OwnEntry(call, kind);
    if (!own) own = &none;
    Reply reply;
    if (kind.m_ForClans) {
        reply.AddRow(battle.State(call.now), battle.m_Index, TimeText(battle.m_Start), TimeText(battle.m_End),
                     own->m_Battle, own->m_Target);
    } else {
        reply.AddRow(battle.State(call.now), battle.m_Index, TimeText(battle.m_Start), TimeText(battle.m_End),
                     own->m_Battle, own->m_Target, TodaysWins(call));
    }
    const std::vector<Entrant> entrants = Entrants(call, kind);
    for (int target = 0; target < TargetCount(call, kind); ++target) {
        const Entrant* holder = HolderOf(entrants, target);
        reply.AddRow(target, holder ? holder->m_Index : -1, holder ? holder->m_Name : std::string());
    }
    return reply;
}

/// A registered clan's row: index, name, master's nickname, level, points, members, hit points left and whole,
/// members who attacked.
void AddClanRow(const Call& call, Reply& reply, const Clan& clan, const Target& target, int battle) {
    const Account* master = call.world.Find(clan.m_MasterID);
    reply.AddRow(clan.m_Index, clan.m_Name, master ? master->m_NickName : std::string(), clan.Level(), clan.m_Points,
                 static_cast<int>(clan.m_Members.size()), HitPointsLeft(target, clan.m_Siege, battle), target.m_MaxHP,
                 clan.m_Siege.m_Attacks);
}

/// A registered player's row: user index, id, nickname, clan, attacks, wins, hit points left and whole.
void AddPlayerRow(const Call& call, Reply& reply, const Account& player, const Target& target, int battle) {
    const Clan* clan = call.world.ClanOf(player.m_Identity.m_ID);
    const PlayerSieges& own = player.m_Sieges;
    reply.AddRow(player.m_Identity.m_ID, player.m_Identity.m_ID, player.m_NickName, clan ? clan->m_Name : std::string(),
                 own.m_Private.m_Attacks, own.m_WinDay == DayNumber(call.now) ? own.m_Wins : 0,
                 HitPointsLeft(target, own.m_Private, battle), target.m_MaxHP);
}

Reply Info(Call& call, const SiegeKind& kind, const SiegeSchedule& schedule) {
    const Target target = TargetOf(call, kind, call.Int("AzitIndex"));
    const SiegeBattle battle = SiegeBattleAt(schedule, call.now);
    const std::vector<Entrant> entrants = Entrants(call, kind);
    const Entrant* holder = HolderOf(entrants, target.m_Index);
    std::vector<const Entrant*> registered;
    for (const Entrant& entrant : entrants) {
        const SiegeEntry& entry = *entrant.m_Entry;
        if (entry.m_Battle == battle.m_Index && entry.m_Target == target.m_Index) registered.push_back(&entrant);
    }
    Reply reply;
    reply.AddRow(target.m_Index, battle.State(call.now), TimeText(battle.m_Start), TimeText(battle.m_End),
                 holder ? holder->m_Index : -1, holder ? holder->m_Name : std::string(),
                 static_cast<int>(registered.size()), holder ? holder->m_Held->m_Previous : std::string());
    for (const Entrant* entrant : registered) {
        if (kind.m_ForClans) {
            AddClanRow(call, reply, Found(call.world.FindClan(entrant->m_Index)), target, battle.m_Index);
        } else {
            AddPlayerRow(call, reply, Found(call.world.Find(entrant->m_Index)), target, battle.m_Index);
        }
    }
    return reply;
}

/// A clan registers by its master or co-master, naming his own clan with its current code.
void RequireLeader(const Call& call) {
    const Clan& clan = Found(call.world.ClanOf(call.account.m_Identity.m_ID));
    const int code = call.Int("ClanSecurityCode");
    Require(call.Int("ClanIndex") == clan.m_Index && (code == clan.m_SecurityCode || code == kAnyClanSecurityCode));
    Require(clan.IsLeader(call.account.m_Identity.m_ID));
}

Reply Register(Call& call, const SiegeKind& kind, const SiegeSchedule& schedule) {
    const Target target = TargetOf(call, kind, call.Int("AttackAzitIndex"));
    if (kind.m_ForClans) RequireLeader(call);
    const SiegeBattle battle = SiegeBattleAt(schedule, call.now);
    Require(battle.State(call.now) == 0, "2");
    SiegeEntry& entry = EditEntry(call, kind, OwnEntrant(call, kind));
    Require(entry.m_Battle != battle.m_Index, "3");
    call.account.Pay(Currency::Gold, target.m_RegisterPrice, "4");
    entry = {.m_Battle = battle.m_Index, .m_Target = target.m_Index};
    return Row("", call.account.Gold());
}

Reply Start(Call& call, const SiegeKind& kind, const SiegeSchedule& schedule) {
    const Target target = TargetOf(call, kind, call.Int("AttackAzitIndex"));
    const int entrant = OwnEntrant(call, kind);
    if (kind.m_ForClans) Require(call.Int("ClanIndex") == entrant);
    const SiegeBattle battle = SiegeBattleAt(schedule, call.now);
    Require(battle.State(call.now) == 1, "2");
    Require(!FellIn(Entrants(call, kind), target.m_Index, battle.m_Index), "3");
    SiegeEntry& entry = EditEntry(call, kind, entrant);
    Require(entry.m_Battle == battle.m_Index && entry.m_Target == target.m_Index, "4");
    Require(HitPointsLeft(target, entry, battle.m_Index) > 0, "5");
    call.account.Pay(Currency::Gold, target.m_AttackPrice, "6");
    PlayerSieges& own = call.account.m_Sieges;
    int& attacked = kind.m_ForClans ? own.m_ClanAttackBattle : own.m_PrivateAttackBattle;
    Require(attacked != battle.m_Index, "7");
    attacked = battle.m_Index;
    ++entry.m_Attacks;
    const StartedStage& started =
        BeginBossFight(call, kind.m_Mode, target.m_Index, kind.m_ForClans ? entrant : 0, target.m_MaxHP);
    return Row("", started.m_StartCount, call.account.Gold(), target.m_MaxHP);
}

/// The running fight's target and battle, and the caller's entrant.
struct Fight {
    Target m_Target;
    int m_Battle = 0;
    int m_Entrant = 0;
};

Fight RunningFight(Call& call, const SiegeKind& kind, const SiegeSchedule& schedule) {
    const BossFight& fight = call.account.m_BossFight;
    Require(fight.m_Running && call.account.m_StartedStage.m_Mode == kind.m_Mode);
    return {TargetOf(call, kind, fight.m_Boss), SiegeBattleAt(schedule, fight.m_StartedAt).m_Index,
            OwnEntrant(call, kind)};
}

/// Lowers the entrant's boss by what was accepted, and takes the target when it falls.
std::int64_t Hit(Call& call, const SiegeKind& kind, const Fight& fight, std::int64_t taken) {
    SiegeEntry& entry = EditEntry(call, kind, fight.m_Entrant);
    entry.m_Damage += taken;
    const std::int64_t left = HitPointsLeft(fight.m_Target, entry, fight.m_Battle);
    if (left == 0) Take(call, kind, fight.m_Entrant, fight.m_Target.m_Index, fight.m_Battle);
    return left;
}

Reply Report(Call& call, const SiegeKind& kind, const SiegeSchedule& schedule) {
    const Fight fight = RunningFight(call, kind, schedule);
    Require(call.Long("reportAttackPoint") >= 0);
    const std::int64_t before = HitPointsLeft(fight.m_Target, EditEntry(call, kind, fight.m_Entrant), fight.m_Battle);
    const std::int64_t taken =
        TakeReport(call, kind.m_Mode, fight.m_Target.m_Index, kind.m_ForClans ? fight.m_Entrant : 0, before,
                   {.m_BattleSeconds = kFightSeconds});
    const std::int64_t left = Hit(call, kind, fight, taken);
    return Row("", left, FellIn(Entrants(call, kind), fight.m_Target.m_Index, fight.m_Battle) ? 1 : 0);
}

bool HeldFrom(const Call& call, const SiegeKind& kind, const Fight& fight) {
    const std::vector<Entrant> entrants = Entrants(call, kind);
    const Entrant* holder = HolderOf(entrants, fight.m_Target.m_Index);
    return holder && holder->m_Index == fight.m_Entrant && holder->m_Held->m_Battle == fight.m_Battle;
}

Reply EndFight(Call& call, const SiegeKind& kind, const SiegeSchedule& schedule) {
    const Fight fight = RunningFight(call, kind, schedule);
    // The client's own figure of the boss may carry a fraction and is not needed: the server keeps the boss.
    call.Text("CurBossHP");
    const std::int64_t before = HitPointsLeft(fight.m_Target, EditEntry(call, kind, fight.m_Entrant), fight.m_Battle);
    const BossFightEnd end = ClaimBossFight(call, kind.m_Mode, before);
    const std::int64_t left = Hit(call, kind, fight, end.m_Added);
    return Row("", end.m_Started.m_StartCount, left, fight.m_Target.m_MaxHP, fight.m_Target.m_Index,
               HeldFrom(call, kind, fight) ? 1 : 0, end.m_Damage);
}

/// A refused end still uses up the start, as the client counts it.
Reply End(Call& call, const SiegeKind& kind, const SiegeSchedule& schedule) {
    try {
        return EndFight(call, kind, schedule);
    } catch (const Refusal& refusal) {
        return RefuseBossEnd(call, refusal.m_Code.c_str());
    }
}

/// After each battle the holders are paid once: every member of a holding clan, or the private holder.
void PayHolders(Call& call, const SiegeKind& kind, const SiegeSchedule& schedule) {
    const int ended = SiegeBattleAt(schedule, call.now).m_Index - 1;
    if (ended < 1) return;
    for (const Entrant& entrant : Entrants(call, kind)) {
        const SiegeHold& held = *entrant.m_Held;
        if (held.m_Target < 0 || held.m_PaidBattle >= ended || held.m_Battle > ended) continue;
        const Target target = TargetOf(call, kind, held.m_Target);
        std::vector<int> paid;
        if (kind.m_ForClans) {
            for (const ClanMember& member : Found(call.world.FindClan(entrant.m_Index)).m_Members) {
                paid.push_back(member.m_UserID);
            }
        } else {
            paid.push_back(entrant.m_Index);
        }
        EditHold(call, kind, entrant.m_Index).m_PaidBattle = ended;
        for (const int userID : paid) {
            const Account* player = call.world.Find(userID);
            if (!player || IsSeededPlayer(*player)) continue;
            Account& edited = call.world.Edit(userID);
            edited.Deliver({.m_Kind = "Mail", .m_Amount = target.m_RewardRubies}, call.now);
            if (kind.m_ForClans) {
                edited.Deliver({.m_Kind = kGoldReward, .m_Amount = static_cast<int>(target.m_AttackPrice)}, call.now);
            }
        }
    }
}

void AddKind(Commands& commands, const SiegeKind& kind, const SiegeSchedule& schedule) {
    CommandTable& game = commands.m_Game;
    game[kind.m_Table] = [&kind, schedule](Call& call) { return Map(call, kind, schedule); };
    game[kind.m_Info] = [&kind, schedule](Call& call) { return Info(call, kind, schedule); };
    game[kind.m_Register] = [&kind, schedule](Call& call) { return Register(call, kind, schedule); };
    game[kind.m_Start] = [&kind, schedule](Call& call) { return Start(call, kind, schedule); };
    game[kind.m_Report] = [&kind, schedule](Call& call) { return Report(call, kind, schedule); };
    game[kind.m_End] = [&kind, schedule](Call& call) { return End(call, kind, schedule); };
    commands.m_BeforeEach.emplace_back([&kind, schedule](Call& call) { PayHolders(call, kind, schedule); });
}

}  // namespace

void AddSiegeCommands(Commands& commands, const SiegeSchedule& schedule) {
    AddKind(commands, kClanHideouts, schedule);
    AddKind(commands, kPrivateHideouts, schedule);
}

}  // namespace crownlane::server
