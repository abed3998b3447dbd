/*
 * Handles what is paid around a cross-server fight: the registration's fee, the rewards, and the
 * damage credited to a clan member. Registering leaves the entry unpaid, and a fight can start
 * only once the fee step has marked it paid. The later steps read the fight record in the player's
 * account, which the end of the fight completes, and flag it so that one record counts once. World
 * rewards rest on state shared by the worlds instead, so the war is settled before each command.
 */
#include <algorithm>

#include "server/core/Calendar.h"
#include "server/core/Clan.h"
#include "server/core/Commands.h"
#include "server/modes/ServerWar.h"

namespace crownlane::server {
namespace {

/// The caller's own entrant, whether or not the request names it.
WarSide Own(Call& call, const WarKind& kind) {
    if (kind.m_ForClans) Require(call.world.ClanOf(call.account.m_Identity.m_ID) != nullptr);
    return OwnSide(call, kind);
}

/// Charges the fee of the registration that the caller made for the battle now, once.
Reply Fee(Call& call, const WarKind& kind, const SiegeSchedule& schedule) {
    const WarSide side = Own(call, kind);
    const WarEntry* stored = StoredEntry(call, kind, side.m_Server, side.m_Index);
    // Only the member who registered can pay, so a clan mate is refused, as is an entry left from
    // an earlier battle. The index stays the same from the opening of registration to the battle's
    // end, so the fee can still be paid while the battle runs.
    Require(stored && !stored->m_Paid && stored->m_Registrar == call.account.m_Identity.m_ID &&
            stored->m_Battle == SiegeBattleAt(schedule, call.now).m_Index);
    call.account.Pay(Currency::Ruby, kind.m_Fee);
    // The mark follows Pay, so the entry counts as paid only once the charge has gone through;
    // Start refuses an unpaid entry.
    EditEntry(call, kind, side).m_Paid = true;
    return Row("", call.account.Rubies());
}

void RequireHome(const Call& call) { Require(call.Int("ServerIndex") == call.world.Index()); }

void RequireOwnClan(const Call& call) {
    const Clan* clan = call.world.ClanOf(call.account.m_Identity.m_ID);
    Require(call.Int("ClanIndex") == (clan ? clan->m_Index : -1));
}

/// The conquest of the caller's last fight, paid once by mail.
Reply ConquestReward(Call& call, const WarKind& kind) {
    RequireHome(call);
    if (kind.m_ForClans) RequireOwnClan(call);
    const WarTarget target = WarTargetOf(call, kind, call.Int("AttackAzitIndex"));
    // Start writes a new record over the last one, so a conquest can be claimed only until the
    // caller starts another fight of the same kind.
    WarFight& fight = call.account.m_Wars.*kind.m_Fight;
    Require(fight.m_Ended && fight.m_Conquered && !fight.m_Rewarded && fight.m_Target == target.m_Index);
    fight.m_Rewarded = true;
    call.account.Deliver({.m_Kind = "Mail", .m_Amount = target.m_Rubies}, call.now);
    return Row("");
}

/// The damage that the server counted in the caller's last cross-server fight joins his clan's member figures, once.
Reply EndNotice(Call& call) {
    call.Long("AttackPoint");
    WarFight& fight = call.account.m_Wars.m_ClanFight;
    Require(fight.m_Ended && !fight.m_Noted);
    const Clan& clan = Found(call.world.ClanOf(call.account.m_Identity.m_ID));
    ClanMember& member = Found(call.world.EditClan(clan.m_Index).Member(call.account.m_Identity.m_ID));
    const int week = WeekNumber(call.now);
    // Only the week's entries start over. A member with 3 entries in week 10 and 8 in all who
    // gives notice in week 11 ends with 1 for the week and 9 in all.
    if (member.m_WarWeek != week) {
        member.m_WarWeek = week;
        member.m_WarWeekEntries = 0;
    }
    member.m_WarPoints += fight.m_Damage;
    ++member.m_WarEntries;
    ++member.m_WarWeekEntries;
    member.m_WarLastBattle = fight.m_Battle;
    fight.m_Noted = true;
    return Row("");
}

/// Between battles, the players of the world that holds a throne, or won the board last, take its reward once a battle.
Reply ServerReward(Call& call, const WarKind& kind, const SiegeSchedule& schedule) {
    RequireHome(call);
    const SiegeBattle battle = SiegeBattleAt(schedule, call.now);
    // Once battle 7 is over the clock heads for 8, so the request names 8 and the reward is marked
    // under 8.
    Require(battle.State(call.now) == 0 && call.Int("AzitBattleUniqueIndex") == battle.m_Index);
    const int home = call.world.Index();
    Require(call.Int("OwnerServerIndex") == home);
    PlayerWars& own = call.account.m_Wars;
    WarTarget target;
    if (kind.m_ForClans) {
        RequireOwnClan(call);
        target = WarTargetOf(call, kind, call.Int("AttackAzitIndex"));
        const WarHold hold = HolderOf(call, kind, target.m_Index);
        Require(hold.m_Entrant >= 0 && hold.m_Server == home);
        if (own.m_ThroneRewardBattle != battle.m_Index) own = {own.m_ClanFight, own.m_BoardFight, battle.m_Index};
        Require(std::ranges::find(own.m_ThroneRewards, target.m_Index) == own.m_ThroneRewards.end());
        own.m_ThroneRewards.push_back(target.m_Index);
    } else {
        Require(call.realm->SharedWars().m_Board.m_LastWinner == home && own.m_BoardRewardBattle != battle.m_Index);
        own.m_BoardRewardBattle = battle.m_Index;
        target.m_ServerRubies = kind.m_BoardServerRubies;
    }
    call.account.Grant(Currency::Ruby, target.m_ServerRubies);
    return Row("", call.account.Rubies());
}

template <class Step>
void Add(CommandTable& game, const char* name, const WarKind& kind, const SiegeSchedule& schedule, Step step) {
    // The handler keeps a reference to the kind and a copy of the schedule, so a kind passed here
    // has to outlive the command table, as the two namespace constants do.
    game[name] = [&kind, schedule, step](Call& call) {
        SettleWar(call, kind, schedule);
        return step(call, kind, schedule);
    };
}

}  // namespace

void AddWarRewardCommands(Commands& commands, const SiegeSchedule& schedule) {
    CommandTable& game = commands.m_Game;
    const auto conquest = [](Call& call, const WarKind& kind, const SiegeSchedule&) {
        return ConquestReward(call, kind);
    };
    for (const WarKind* kind : {&kClanWar, &kBoardWar}) {
        const bool clans = kind->m_ForClans;
        Add(game, clans ? "comsumeserverbattleregruby" : "comsumeserver5winbattleregruby", *kind, schedule, Fee);
        Add(game, clans ? "getserverbattlereward" : "getserver5winbattlereward", *kind, schedule, conquest);
        Add(game, clans ? "getserverbattleserverreward" : "getserver5winbattleserverreward", *kind, schedule,
            ServerReward);
    }
    Add(game, "endserverbattle", kClanWar, schedule,
        [](Call& call, const WarKind&, const SiegeSchedule&) { return EndNotice(call); });
}

}  // namespace crownlane::server
