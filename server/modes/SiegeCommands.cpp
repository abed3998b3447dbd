/*
 * Runs the sieges of clan and private hideouts with one set of steps, where the kind decides
 * whether the entrant is a clan or a player. An entrant registers for one target while
 * registration is open, its players attack while the battle runs, and reports and the end of a
 * fight lower the entrant's own boss until the target is taken. The entry holds the entrant's
 * damage and attacks, while the running fight and the once-a-battle marks are in the player's
 * account. Holders and hit points are read afresh after each hit, since a hit can change both.
 */
#include <string>
#include <vector>

#include "server/battle/SharedBoss.h"
#include "server/core/Calendar.h"
#include "server/core/Clan.h"
#include "server/modes/SiegeWorld.h"
#include "tables/data/ClanRules.h"

namespace crownlane::server {
namespace {

/// A siege battle's own limit, and then some for its last replies.
constexpr int kFightSeconds = 300;

/// The caller's own entrant; refuses one in no clan at the clan hideouts.
int OwnEntrant(const Call& call, const SiegeKind& kind) {
    // The player's ID serves as his entrant index, which is why AddPlayerRow can look the account
    // up by it.
    if (!kind.m_ForClans) return call.account.m_Identity.m_ID;
    return Found(call.world.ClanOf(call.account.m_Identity.m_ID)).m_Index;
}

// The count is stored with its day and is not cleared here: 2 wins stored on day 100 read as 2
// that day and as 0 on day 101.
int TodaysWins(const Call& call) {
    const PlayerSieges& own = call.account.m_Sieges;
    return own.m_WinDay == DayNumber(call.now) ? own.m_Wins : 0;
}

Reply Map(Call& call, const SiegeKind& kind, const SiegeSchedule& schedule) {
    const SiegeBattle battle = SiegeBattleAt(schedule, call.now);
    const std::vector<Entrant> entrants = Entrants(call, kind, schedule);
    SiegeEntry own;
    // OwnEntrant would refuse a player in no clan; he still gets the map of the clan hideouts,
    // with a default entry as his own.
    if (!kind.m_ForClans || call.world.ClanOf(call.account.m_Identity.m_ID)) {
        own = EntrantOf(call, kind, schedule, OwnEntrant(call, kind)).m_Entry;
    }
    Reply reply;
    if (kind.m_ForClans) {
        reply.AddRow(battle.State(call.now), battle.m_Index, TimeText(battle.m_Start), TimeText(battle.m_End),
                     own.m_Battle, own.m_Target);
    } else {
        reply.AddRow(battle.State(call.now), battle.m_Index, TimeText(battle.m_Start), TimeText(battle.m_End),
                     own.m_Battle, own.m_Target, TodaysWins(call));
    }
    for (int target = 0; target < TargetCount(call, kind); ++target) {
        const Entrant* holder = HolderOf(entrants, target);
        reply.AddRow(target, holder ? holder->m_Index : -1, holder ? holder->m_Name : std::string());
    }
    return reply;
}

/// A registered clan's row: index, name, master's nickname, level, points, members, hit points left and whole,
/// members who attacked.
void AddClanRow(const Call& call, Reply& reply, const Entrant& entrant, const Target& target, int battle) {
    const Clan& clan = Found(call.world.FindClan(entrant.m_Index));
    // A master whose account is not found leaves the name empty and does not refuse the whole
    // list.
    const Account* master = call.world.Find(clan.m_MasterID);
    reply.AddRow(clan.m_Index, clan.m_Name, master ? master->m_NickName : std::string(), clan.Level(), clan.m_Points,
                 static_cast<int>(clan.m_Members.size()), HitPointsLeft(target, entrant.m_Entry, battle),
                 target.m_MaxHP, entrant.m_Entry.m_Attacks);
}

/// A registered player's row: user index, id, nickname, clan, attacks, wins, hit points left and whole.
void AddPlayerRow(const Call& call, Reply& reply, const Entrant& entrant, const Target& target, int battle) {
    const Account& player = Found(call.world.Find(entrant.m_Index));
    const Clan* clan = call.world.ClanOf(player.m_Identity.m_ID);
    // These are the listed player's wins, so TodaysWins, which reads the caller's account, does
    // not fit here.
    const PlayerSieges& own = player.m_Sieges;
    reply.AddRow(player.m_Identity.m_ID, player.m_Identity.m_ID, player.m_NickName, clan ? clan->m_Name : std::string(),
                 entrant.m_Entry.m_Attacks, own.m_WinDay == DayNumber(call.now) ? own.m_Wins : 0,
                 HitPointsLeft(target, entrant.m_Entry, battle), target.m_MaxHP);
}

Reply Info(Call& call, const SiegeKind& kind, const SiegeSchedule& schedule) {
    const Target target = TargetOf(call, kind, call.Int("AzitIndex"));
    const SiegeBattle battle = SiegeBattleAt(schedule, call.now);
    const std::vector<Entrant> entrants = Entrants(call, kind, schedule);
    const Entrant* holder = HolderOf(entrants, target.m_Index);
    // Points into `entrants`, as `holder` does, so that vector must stay alive and unchanged until
    // the rows are written.
    std::vector<const Entrant*> registered;
    for (const Entrant& entrant : entrants) {
        const SiegeEntry& entry = entrant.m_Entry;
        if (entry.m_Battle == battle.m_Index && entry.m_Target == target.m_Index) registered.push_back(&entrant);
    }
    Reply reply;
    reply.AddRow(target.m_Index, battle.State(call.now), TimeText(battle.m_Start), TimeText(battle.m_End),
                 holder ? holder->m_Index : -1, holder ? holder->m_Name : std::string(),
                 static_cast<int>(registered.size()), holder ? holder->m_Held->m_Previous : std::string());
    for (const Entrant* entrant : registered) {
        (kind.m_ForClans ? AddClanRow : AddPlayerRow)(call, reply, *entrant, target, battle.m_Index);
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
    // The price comes after the checks of time and of an earlier registration, so neither of those
    // refusals charges gold.
    call.account.Pay(Currency::Gold, target.m_RegisterPrice, "4");
    // Replaces the whole entry: the damage and attacks of the last battle go back to their
    // defaults along with the new battle and target.
    entry = {.m_Battle = battle.m_Index, .m_Target = target.m_Index};
    return Row("", call.account.Gold());
}

/// What the caller's entrant has left of its boss now.
std::int64_t OwnHitPoints(const Call& call, const SiegeKind& kind, const SiegeSchedule& schedule, int entrant,
                          const Target& target, int battle) {
    return HitPointsLeft(target, EntrantOf(call, kind, schedule, entrant).m_Entry, battle);
}

Reply Start(Call& call, const SiegeKind& kind, const SiegeSchedule& schedule) {
    const Target target = TargetOf(call, kind, call.Int("AttackAzitIndex"));
    const int entrant = OwnEntrant(call, kind);
    if (kind.m_ForClans) Require(call.Int("ClanIndex") == entrant);
    const SiegeBattle battle = SiegeBattleAt(schedule, call.now);
    Require(battle.State(call.now) == 1, "2");
    // A target that fell in this battle is closed to all entrants until the next one, even to
    // those whose own boss still stands.
    Require(!FellIn(Entrants(call, kind, schedule), target.m_Index, battle.m_Index), "3");
    SiegeEntry& entry = EditEntry(call, kind, entrant);
    Require(entry.m_Battle == battle.m_Index && entry.m_Target == target.m_Index, "4");
    Require(OwnHitPoints(call, kind, schedule, entrant, target, battle.m_Index) > 0, "5");
    call.account.Pay(Currency::Gold, target.m_AttackPrice, "6");
    PlayerSieges& own = call.account.m_Sieges;
    // The mark is the player's and not the entrant's: clan mates can each attack the clan's boss
    // once in a battle. Each kind has its own mark, so an attack for the clan in battle 5 leaves
    // the private one in battle 5 open.
    int& attacked = kind.m_ForClans ? own.m_ClanAttackBattle : own.m_PrivateAttackBattle;
    Require(attacked != battle.m_Index, "7");
    attacked = battle.m_Index;
    if (kind.m_ForClans) own.EnterClanBattle(battle.m_Index, WeekNumber(call.now));
    ++entry.m_Attacks;
    // Report passes the same mode, target and clan figure (0 for a private siege) to TakeReport,
    // so the two calls have to change together.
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
    // The battle comes from the time the fight started and not from now, so a late end still
    // counts for its own battle. With 3000 seconds of registration and 600 of battle, a fight
    // started at 3500 belongs to battle 1 (3500 / 3600 + 1), even if it ends at 3650, when the
    // clock is already in battle 2.
    return {TargetOf(call, kind, fight.m_Boss), SiegeBattleAt(schedule, fight.m_StartedAt).m_Index,
            OwnEntrant(call, kind)};
}

std::int64_t FightHitPoints(const Call& call, const SiegeKind& kind, const SiegeSchedule& schedule,
                            const Fight& fight) {
    return OwnHitPoints(call, kind, schedule, fight.m_Entrant, fight.m_Target, fight.m_Battle);
}

/// Lowers the entrant's boss by what was accepted, and takes the target when it falls.
std::int64_t Hit(Call& call, const SiegeKind& kind, const SiegeSchedule& schedule, const Fight& fight,
                 std::int64_t taken) {
    // The damage has to be in the entry before FightHitPoints reads it again, or the blow that
    // fells the boss would not take the target.
    EditEntry(call, kind, fight.m_Entrant).m_Damage += taken;
    if (kind.m_ForClans) call.account.m_Sieges.m_ClanAttackPoints += taken;
    const std::int64_t left = FightHitPoints(call, kind, schedule, fight);
    if (left == 0) Take(call, kind, fight.m_Entrant, fight.m_Target.m_Index, fight.m_Battle);
    return left;
}

Reply Report(Call& call, const SiegeKind& kind, const SiegeSchedule& schedule) {
    const Fight fight = RunningFight(call, kind, schedule);
    Require(call.Long("reportAttackPoint") >= 0);
    const std::int64_t taken =
        TakeReport(call, kind.m_Mode, fight.m_Target.m_Index, kind.m_ForClans ? fight.m_Entrant : 0,
                   FightHitPoints(call, kind, schedule, fight), {.m_BattleSeconds = kFightSeconds});
    const std::int64_t left = Hit(call, kind, schedule, fight, taken);
    // Entrants are read again because Hit may just have changed the holder. The flag tells of the
    // target and not of the caller's boss: it is 1 with hit points left when another entrant took
    // the target in this battle.
    const bool fallen = FellIn(Entrants(call, kind, schedule), fight.m_Target.m_Index, fight.m_Battle);
    return Row("", left, fallen ? 1 : 0);
}

// Tells whether the caller's entrant took the target in this very battle. A hold it has kept since
// battle 4 gives false for a fight of battle 5.
bool HeldFrom(const Call& call, const SiegeKind& kind, const SiegeSchedule& schedule, const Fight& fight) {
    const std::vector<Entrant> entrants = Entrants(call, kind, schedule);
    const Entrant* holder = HolderOf(entrants, fight.m_Target.m_Index);
    return holder && holder->m_Index == fight.m_Entrant && holder->m_Held->m_Battle == fight.m_Battle;
}

Reply EndFight(Call& call, const SiegeKind& kind, const SiegeSchedule& schedule) {
    const Fight fight = RunningFight(call, kind, schedule);
    // The client's own figure of the boss may carry a fraction and is not needed: the server keeps the boss.
    call.Text("CurBossHP");
    const BossFightEnd end = ClaimBossFight(call, kind.m_Mode, FightHitPoints(call, kind, schedule, fight));
    // Reports have already lowered the boss during the fight, so only the added part goes to Hit;
    // the fight's whole damage goes into the reply.
    const std::int64_t left = Hit(call, kind, schedule, fight, end.m_Added);
    return Row("", end.m_Started.m_StartCount, left, fight.m_Target.m_MaxHP, fight.m_Target.m_Index,
               HeldFrom(call, kind, schedule, fight) ? 1 : 0, end.m_Damage);
}

/// A refused end still uses up the start, as the client counts it.
Reply End(Call& call, const SiegeKind& kind, const SiegeSchedule& schedule) {
    try {
        return EndFight(call, kind, schedule);
    } catch (const Refusal& refusal) {
        // Passes on the code of the check that failed. Exceptions other than Refusal are not
        // caught here and go on to the caller.
        return RefuseBossEnd(call, refusal.m_Code.c_str());
    }
}

void AddKind(Commands& commands, const SiegeKind& kind, const SiegeSchedule& schedule) {
    CommandTable& game = commands.m_Game;
    // Both kinds write into the same table, so their command names must differ or the later kind
    // would replace the earlier. The handlers refer to the kind and copy the schedule, so the kind
    // has to outlive the table.
    game[kind.m_Table] = [&kind, schedule](Call& call) { return Map(call, kind, schedule); };
    game[kind.m_Info] = [&kind, schedule](Call& call) { return Info(call, kind, schedule); };
    game[kind.m_Register] = [&kind, schedule](Call& call) { return Register(call, kind, schedule); };
    game[kind.m_Start] = [&kind, schedule](Call& call) { return Start(call, kind, schedule); };
    game[kind.m_Report] =
        BossReport(kind.m_Mode, [&kind, schedule](Call& call) { return Report(call, kind, schedule); });
    game[kind.m_End] = [&kind, schedule](Call& call) { return End(call, kind, schedule); };
    // None of the handlers above settles the sieges by itself; they count on this step having run
    // before them.
    commands.m_BeforeEach.emplace_back([&kind, schedule](Call& call) { SettleSieges(call, kind, schedule); });
}

}  // namespace

void AddSiegeCommands(Commands& commands, const SiegeSchedule& schedule) {
    commands.m_Marks.emplace(kPrivateHeld, PrivateHeld);
    commands.m_Marks.emplace(kPrivateEntry, PrivateEntry);
    AddKind(commands, kClanHideouts, schedule);
    AddKind(commands, kPrivateHideouts, schedule);
}

}  // namespace crownlane::server
