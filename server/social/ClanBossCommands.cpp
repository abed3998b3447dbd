/*
 * Runs the fight against a boss whose hit points a whole clan wears down together. Start spends a
 * try and opens a fight kept on the member's account, Report takes damage while it runs, and End
 * claims the result. Other members may fell the boss in the meantime, so Report and End compare
 * the fight's boss and clan with the clan's present state before they hit anything. Either of them
 * can deal the last blow and pay its medals.
 */
#include "base/Parse.h"
#include "server/battle/SharedBoss.h"
#include "server/core/Calendar.h"
#include "server/core/Commands.h"
#include "server/social/ClanModes.h"
#include "tables/data/ClanRules.h"
#include "tables/data/RubyPrices.h"

namespace crownlane::server {
namespace {

constexpr const char* kChainBeaten = "3";
constexpr const char* kNoTries = "5";
constexpr int kBattleSeconds = 30;

Reply Info(Call& call) {
    Clan& clan = ModeClan(call);
    const ClanMember& member = ModeMember(call, clan);
    // There may be no current boss, in which case the reply gives 0 as the maximum hit points.
    const GuildBossTable* boss = CurrentBoss(call, clan);
    // The clan boss has no periods: it can always be fought.
    return Row(1, TimeText(call.now), TimeText(call.now), clan.m_BossIndex, BossHitPointsLeft(call, clan),
               boss ? boss->m_MaxHP : 0, member.m_BossTries, member.m_BossRefill);
}

Reply Start(Call& call) {
    Clan& clan = ModeClan(call);
    ClanMember& member = ModeMember(call, clan);
    const GuildBossTable& boss = Found(CurrentBoss(call, clan), kChainBeaten);
    // The boss lookup and this check come before the try is spent and the medals granted, so a
    // refusal at either costs the member nothing.
    Require(member.m_BossTries > 0, kNoTries);
    --member.m_BossTries;
    call.account.Grant(Currency::Medal, boss.m_TryRewardMedalCnt);
    // Read once, so the fight and the reply start from the same figure.
    const std::int64_t hitPoints = BossHitPointsLeft(call, clan);
    const StartedStage& started =
        BeginBossFight(call, BattleMode::kGuildBoss, clan.m_BossIndex, clan.m_Index, hitPoints);
    return Row("", started.m_StartCount, member.m_BossTries, hitPoints, call.account.Balance(Currency::Medal));
}

/// A fight whose boss fell meanwhile takes nothing more, and hears that it has fallen.
bool FightsCurrentBoss(const Call& call, const Clan& clan) {
    // A fight begun on boss 3 stops matching as soon as the clan's boss index is 4.
    const BossFight& fight = call.account.m_BossFight;
    return fight.m_Boss == clan.m_BossIndex && fight.m_Clan == clan.m_Index;
}

// These medals go to the caller alone, the member whose hit brought the boss down.
void PayKill(Call& call, const GuildBossTable& boss) {
    call.account.Grant(Currency::Medal, boss.m_ClearRewardMedalCnt);
}

Reply Report(Call& call) {
    Clan& clan = ModeClan(call);
    const BossFight& fight = call.account.m_BossFight;
    // A fight belonging to another clan is refused, while one whose boss has changed is answered
    // below with 0 hit points and the fallen mark.
    Require(fight.m_Running && fight.m_Clan == clan.m_Index);
    if (!FightsCurrentBoss(call, clan)) return Row("", 0, 1);
    // Looked up before the hit, so PayKill uses the boss that was fought even if the hit moves the
    // clan on.
    const GuildBossTable& boss = Found(CurrentBoss(call, clan));
    const std::int64_t taken = TakeReport(call, BattleMode::kGuildBoss, clan.m_BossIndex, clan.m_Index,
                                          BossHitPointsLeft(call, clan), {.m_BattleSeconds = kBattleSeconds});
    if (HitClanBoss(call, clan, taken)) {
        PayKill(call, boss);
        return Row("", 0, 1);
    }
    return Row("", BossHitPointsLeft(call, clan), 0);
}

Reply EndFight(Call& call) {
    Clan& clan = ModeClan(call);
    // A copy, unlike in Report, because the boss index is still needed for the reply after the
    // claim has worked on the account.
    const BossFight fight = call.account.m_BossFight;
    Require(fight.m_Running && fight.m_Clan == clan.m_Index && ParseDouble(call.Text("CurBossHP")));
    // Found by the fight's own index, since the clan may already face a different boss.
    const GuildBossTable* fought = call.tables.Find_GBT_Table(fight.m_Boss);
    const bool current = FightsCurrentBoss(call, clan);
    // When the boss has already fallen the claim is made against 0 hit points, and the hit below
    // is skipped.
    const BossFightEnd end = ClaimBossFight(call, BattleMode::kGuildBoss, current ? BossHitPointsLeft(call, clan) : 0);
    bool fell = !current;
    if (current && HitClanBoss(call, clan, end.m_Added)) {
        PayKill(call, *fought);
        fell = true;
    }
    const std::int64_t left = fell ? 0 : BossHitPointsLeft(call, clan);
    return Row("", end.m_Started.m_StartCount, left, fought ? fought->m_MaxHP : 0, fight.m_Boss, fell ? 1 : 0,
               end.m_Damage);
}

/// A refused end still uses up the start, as the client counts it.
Reply End(Call& call) {
    try {
        return EndFight(call);
    } catch (const Refusal& refusal) {
        return RefuseBossEnd(call, refusal.m_Code.c_str());
    }
}

Reply AddTries(Call& call) {
    const Clan* found = call.world.ClanOf(call.account.m_Identity.m_ID);
    Require(found != nullptr, "4");
    Clan& clan = call.world.EditClan(found->m_Index);
    ClanMember& member = ModeMember(call, clan);
    // A full count is refused before any rubies are paid. Otherwise the count is set to the full
    // number, not raised by one, so the price is the same with one try left as with none.
    Require(member.m_BossTries < kGuildBossTries);
    call.account.Pay(Currency::Ruby, kExtraTryPrice);
    member.m_BossTries = kGuildBossTries;
    return Row("", call.account.Rubies(), member.m_BossTries);
}

}  // namespace

void AddClanBossCommands(Commands& commands) {
    CommandTable& game = commands.m_Game;
    game["getguildbossinfo"] = Info;
    game["startguildboss"] = Start;
    game["reportreducehpguildboss"] = BossReport(BattleMode::kGuildBoss, Report);
    game["endguildboss"] = End;
    game["addguildbosstrycnt"] = AddTries;
}

}  // namespace crownlane::server
