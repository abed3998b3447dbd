#include <algorithm>
#include <string>
#include <vector>

#include "server/battle/SharedBoss.h"
#include "server/core/Calendar.h"
#include "server/core/Clan.h"
#include "server/core/Commands.h"
#include "server/modes/ServerWar.h"
#include "tables/data/ClanRules.h"

namespace crownlane::server {
namespace {

int OwnClanIndex(const Call& call) {
    const Clan* clan = call.world.ClanOf(call.account.m_Identity.m_ID);
    return clan ? clan->m_Index : -1;
}

/// The caller names his home world and, on the board, his own code; a clan's command names his clan.
void RequireIdentity(const Call& call, const WarKind& kind) {
    Require(call.Int("ServerIndex") == call.world.Index());
    if (kind.m_ForClans) {
        Require(call.Int("ClanIndex") == OwnClanIndex(call));
    } else {
        Require(call.Int("UserIndex") == call.account.m_Identity.m_ID);
    }
}

/// The caller's entrant, named as his own.
WarSide CallerSide(Call& call, const WarKind& kind) {
    RequireIdentity(call, kind);
    return OwnSide(call, kind);
}

Reply Map(Call& call, const WarKind& kind, const SiegeSchedule& schedule) {
    RequireIdentity(call, kind);
    const SiegeBattle battle = SiegeBattleAt(schedule, call.now);
    Reply reply;
    if (kind.m_ForClans) {
        reply.AddRow(battle.State(call.now), battle.m_Index, TimeText(battle.m_Start), TimeText(battle.m_End));
    } else {
        const WarEntry* own = StoredEntry(call, kind, call.world.Index(), call.account.m_Identity.m_ID);
        const WarEntry entry = own ? *own : WarEntry();
        reply.AddRow(battle.State(call.now), battle.m_Index, TimeText(battle.m_Start), TimeText(battle.m_End),
                     (call.realm->SharedWars().*kind.m_War).m_LastWinner, entry.m_Battle, entry.m_Target);
    }
    for (int target = 0; target < WarTargetCount(call, kind); ++target) {
        const WarHold hold = HolderOf(call, kind, target);
        const bool held = hold.m_Entrant >= 0;
        reply.AddRow(target, held ? hold.m_Server : -1, held ? hold.m_Entrant : -1, held ? hold.m_Name : "");
    }
    return reply;
}

/// A registered entrant's row: the clan's entry number, index, name, master, level, points, members, hit points left
/// and whole, attacks and world; the player's entry number, code, name, hit points left and whole, and world.
void AddEntrantRow(Reply& reply, const WarKind& kind, int number, const WarEntrant& entrant, const WarTarget& target,
                   int battle) {
    const WarSide& side = entrant.m_Side;
    const std::int64_t left = HitPointsLeft(target, entrant.m_Entry, battle);
    if (kind.m_ForClans) {
        reply.AddRow(number, side.m_Index, side.m_Name, side.m_Master, side.m_Level, side.m_Points, side.m_Members,
                     left, target.m_MaxHP, entrant.m_Entry.m_Attacks, side.m_Server);
    } else {
        reply.AddRow(number, side.m_Index, side.m_Name, left, target.m_MaxHP, side.m_Server);
    }
}

Reply Info(Call& call, const WarKind& kind, const SiegeSchedule& schedule) {
    Require(call.Int("ServerIndex") == call.world.Index());
    const WarTarget target = WarTargetOf(call, kind, call.Int("AzitIndex"));
    const SiegeBattle battle = SiegeBattleAt(schedule, call.now);
    std::vector<WarEntrant> registered;
    for (WarEntrant& entrant : WarEntrants(call, kind, schedule)) {
        const WarEntry& entry = entrant.m_Entry;
        if (entry.m_Battle == battle.m_Index && entry.m_Target == target.m_Index) registered.push_back(entrant);
    }
    const WarHold hold = HolderOf(call, kind, target.m_Index);
    const bool held = hold.m_Entrant >= 0;
    Reply reply;
    reply.AddRow(target.m_Index, battle.State(call.now), TimeText(battle.m_Start), TimeText(battle.m_End),
                 held ? hold.m_Entrant : -1, held ? hold.m_Server : -1, hold.m_Name,
                 static_cast<int>(registered.size()), hold.m_Previous);
    for (size_t number = 0; number < registered.size(); ++number) {
        AddEntrantRow(reply, kind, static_cast<int>(number) + 1, registered[number], target, battle.m_Index);
    }
    return reply;
}

/// A clan registers by its master or co-master, with the clan's current code.
void RequireLeader(const Call& call) {
    const Clan& clan = Found(call.world.ClanOf(call.account.m_Identity.m_ID));
    const int code = call.Int("ClanSecurityCode");
    Require(code == clan.m_SecurityCode || code == kAnyClanSecurityCode);
    Require(clan.IsLeader(call.account.m_Identity.m_ID));
}

/// The fee is charged by the game server afterwards; one who cannot pay it is turned away here.
Reply Register(Call& call, const WarKind& kind, const SiegeSchedule& schedule) {
    const WarSide side = CallerSide(call, kind);
    if (kind.m_ForClans) RequireLeader(call);
    const WarTarget target = WarTargetOf(call, kind, call.Int("AttackAzitIndex"));
    const SiegeBattle battle = SiegeBattleAt(schedule, call.now);
    Require(battle.State(call.now) == 0, "2");
    const WarEntry* stored = StoredEntry(call, kind, side.m_Server, side.m_Index);
    Require(!stored || stored->m_Battle != battle.m_Index, "3");
    Require(call.account.Rubies() >= kind.m_Fee, "4");
    EditEntry(call, kind, side) = {.m_Server = side.m_Server,
                                   .m_Entrant = side.m_Index,
                                   .m_Battle = battle.m_Index,
                                   .m_Target = target.m_Index,
                                   .m_Registrar = call.account.m_Identity.m_ID};
    return Row("");
}

Reply Start(Call& call, const WarKind& kind, const SiegeSchedule& schedule) {
    const WarSide side = CallerSide(call, kind);
    const WarTarget target = WarTargetOf(call, kind, call.Int("AttackAzitIndex"));
    // Read only to refuse a request without it: the client does not count these starts, and neither does this.
    call.Int("StageStartCnt");
    const SiegeBattle battle = SiegeBattleAt(schedule, call.now);
    Require(battle.State(call.now) == 1, "2");
    Require(!FellIn(call, kind, target.m_Index, battle.m_Index), "3");
    const WarEntry* stored = StoredEntry(call, kind, side.m_Server, side.m_Index);
    Require(stored && stored->m_Battle == battle.m_Index && stored->m_Target == target.m_Index && stored->m_Paid, "4");
    const std::int64_t left = HitPointsLeft(target, EntrantOf(call, kind, schedule, side).m_Entry, battle.m_Index);
    Require(left > 0, "5");
    ++EditEntry(call, kind, side).m_Attacks;
    BeginUncountedBossFight(call, kind.m_Mode, target.m_Index, side.m_Index, left);
    call.account.m_Wars.*kind.m_Fight = {.m_Battle = battle.m_Index, .m_Target = target.m_Index};
    return Row("", target.m_MaxHP);
}

/// The running fight of the war, and the caller's entrant in it.
struct Fight {
    WarTarget m_Target;
    int m_Battle = 0;
    WarSide m_Side;
};

Fight RunningFight(Call& call, const WarKind& kind) {
    const WarSide side = CallerSide(call, kind);
    const BossFight& boss = call.account.m_BossFight;
    const WarFight& fight = call.account.m_Wars.*kind.m_Fight;
    Require(boss.m_Running && call.account.m_StartedStage.m_Mode == kind.m_Mode && boss.m_Clan == side.m_Index);
    return {WarTargetOf(call, kind, fight.m_Target), fight.m_Battle, side};
}

std::int64_t FightHitPoints(Call& call, const WarKind& kind, const SiegeSchedule& schedule, const Fight& fight) {
    return HitPointsLeft(fight.m_Target, EntrantOf(call, kind, schedule, fight.m_Side).m_Entry, fight.m_Battle);
}

/// Lowers the entrant's boss by what was accepted, and takes the target when it falls.
std::int64_t Hit(Call& call, const WarKind& kind, const SiegeSchedule& schedule, const Fight& fight,
                 std::int64_t taken) {
    EditEntry(call, kind, fight.m_Side).m_Damage += taken;
    const std::int64_t left = FightHitPoints(call, kind, schedule, fight);
    if (left == 0) Take(call, kind, fight.m_Side, fight.m_Target.m_Index, fight.m_Battle);
    return left;
}

Reply Report(Call& call, const WarKind& kind, const SiegeSchedule& schedule) {
    const Fight fight = RunningFight(call, kind);
    call.Text("LastMessageTime");
    Require(call.Long("reportAttackPoint") >= 0);
    // A war's fight has no limit of its own, and a strong party's lasts many minutes: its reports count until the
    // war's battle ends.
    const Moment end = SiegeBattleOf(schedule, fight.m_Battle).m_End;
    const auto seconds = static_cast<int>(std::max<Moment>(end - call.account.m_BossFight.m_StartedAt, 0));
    const std::int64_t taken = TakeReport(call, kind.m_Mode, fight.m_Target.m_Index, fight.m_Side.m_Index,
                                          FightHitPoints(call, kind, schedule, fight), {.m_BattleSeconds = seconds});
    const std::int64_t left = Hit(call, kind, schedule, fight, taken);
    return Row("", left, FellIn(call, kind, fight.m_Target.m_Index, fight.m_Battle) ? 1 : 0);
}

/// Neither refused nor paid ends change the start count: these battles do not count starts.
Reply End(Call& call, const WarKind& kind, const SiegeSchedule& schedule) {
    const Fight fight = RunningFight(call, kind);
    // The client's own figure of the boss may carry a fraction and is not needed: the server keeps the boss.
    call.Text("CurBossHP");
    const BossFightEnd end = ClaimBossFight(call, kind.m_Mode, FightHitPoints(call, kind, schedule, fight));
    const std::int64_t left = Hit(call, kind, schedule, fight, end.m_Added);
    const WarHold hold = HolderOf(call, kind, fight.m_Target.m_Index);
    const bool conquered = hold.m_Server == fight.m_Side.m_Server && hold.m_Entrant == fight.m_Side.m_Index &&
                           hold.m_Battle == fight.m_Battle;
    WarFight& record = call.account.m_Wars.*kind.m_Fight;
    record.m_Damage = end.m_Damage;
    record.m_Ended = true;
    record.m_Conquered = conquered;
    return Row("", left, fight.m_Target.m_MaxHP, fight.m_Target.m_Index, conquered ? 1 : 0, end.m_Damage);
}

void AddKind(CommandTable& table, const WarKind& kind, const SiegeSchedule& schedule) {
    using Step = Reply (*)(Call&, const WarKind&, const SiegeSchedule&);
    const std::pair<const char*, Step> steps[]{{"getazittableinfo", Map},   {"getazitinfo", Info},
                                               {"regazitattack", Register}, {"startazit", Start},
                                               {"reportreducehp", Report},  {"endazit", End}};
    for (const auto& [name, step] : steps) {
        table[name] = [&kind, schedule, step](Call& call) {
            SettleWar(call, kind, schedule);
            return step(call, kind, schedule);
        };
    }
    table["reportreducehp"] = BossReport(kind.m_Mode, table["reportreducehp"]);
}

}  // namespace

void AddWarRewardCommands(Commands& commands, const SiegeSchedule& schedule);

void AddServerWarCommands(Commands& commands, const SiegeSchedule& schedule) {
    AddKind(commands.m_Battle, kClanWar, schedule);
    AddKind(commands.m_FiveWin, kBoardWar, schedule);
    AddWarRewardCommands(commands, schedule);
}

}  // namespace crownlane::server
