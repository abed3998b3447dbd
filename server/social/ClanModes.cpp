/*
 * Brings a clan's boss fight and ruby mine up to the current time from stored timestamps. ModeClan
 * is the way in for a command: it checks the clan index, settles both modes, and only then hands
 * back the editable clan, so what follows works on current state. The boss is held as a chain
 * index plus the damage taken so far, and an index without a table row means that the chain is
 * beaten.
 */
#include "server/social/ClanModes.h"

#include <algorithm>

#include "base/DateTime.h"
#include "tables/data/ClanRules.h"

namespace crownlane::server {
namespace {

constexpr const char* kNoClan = "4";
/// What each seeded member takes of the clan boss a second, and gives to the mine an hour.
constexpr std::int64_t kSeededBossDamage = 600;
constexpr int kSeededMineMedals = 100;
constexpr int kMineStock = 3'000;

int SeededMembers(const Call& call, const Clan& clan) {
    return static_cast<int>(std::ranges::count_if(clan.m_Members, [&call](const ClanMember& member) {
        const Account* player = call.world.Find(member.m_UserID);
        return player && IsSeededPlayer(*player);
    }));
}

void NextBoss(Clan& clan) {
    ++clan.m_BossIndex;
    clan.m_BossDamage = 0;
}

}  // namespace

Clan& ModeClan(Call& call) {
    const Clan* clan = call.world.ClanOf(call.account.m_Identity.m_ID);
    Require(clan && call.Int("ClanIndex") == clan->m_Index, kNoClan);
    Clan& edited = call.world.EditClan(clan->m_Index);
    SettleClanBoss(call, edited);
    SettleRubyMine(call, edited);
    return edited;
}

ClanMember& ModeMember(Call& call, Clan& clan) {
    ClanMember& member = Found(clan.Member(call.account.m_Identity.m_ID), kNoClan);
    // m_BossRefill is the time of the last refill, with 0 for none yet. Periods missed don't add
    // up, and the max keeps a count that already stands above the usual number.
    if (member.m_BossRefill == 0 || call.now >= member.m_BossRefill + kGuildBossRefillSeconds) {
        member.m_BossTries = std::max(member.m_BossTries, kGuildBossTries);
        member.m_BossRefill = call.now;
    }
    return member;
}

const GuildBossTable* CurrentBoss(const Call& call, const Clan& clan) {
    return call.tables.Find_GBT_Table(clan.m_BossIndex);
}

std::int64_t BossHitPointsLeft(const Call& call, const Clan& clan) {
    const GuildBossTable* boss = CurrentBoss(call, clan);
    return boss ? std::max<std::int64_t>(boss->m_MaxHP - clan.m_BossDamage, 0) : 0;
}

void SettleClanBoss(const Call& call, Clan& clan) {
    if (clan.m_BossSettled == 0) clan.m_BossSettled = call.now;
    const std::int64_t rate = kSeededBossDamage * SeededMembers(call, clan);
    // A rate of zero would divide by zero below. The loop ends at the clock or at the end of the
    // chain.
    while (rate > 0 && CurrentBoss(call, clan) && clan.m_BossSettled < call.now) {
        const std::int64_t left = BossHitPointsLeft(call, clan);
        // Rounded up to a whole second: 1000 points left at a rate of 600 take (1000 + 599) / 600
        // = 2 seconds. The surplus 200 is lost, since NextBoss starts at no damage.
        const Moment killed = clan.m_BossSettled + (left + rate - 1) / rate;
        if (killed > call.now) {
            clan.m_BossDamage += rate * (call.now - clan.m_BossSettled);
            break;
        }
        NextBoss(clan);
        clan.m_BossSettled = killed;
    }
    // Time without seeded members or without a boss is used up too, so it can't count as damage
    // later.
    clan.m_BossSettled = call.now;
}

bool HitClanBoss(const Call& call, Clan& clan, std::int64_t damage) {
    clan.m_BossDamage += damage;
    // A beaten chain also has 0 points left, so without the boss check each hit after it would
    // count as a kill.
    if (!CurrentBoss(call, clan) || BossHitPointsLeft(call, clan) > 0) return false;
    NextBoss(clan);
    return true;
}

void SettleRubyMine(const Call& call, Clan& clan) {
    if (clan.m_MineSettled == 0) clan.m_MineSettled = call.now;
    // While the mine is open nobody donates.
    if (clan.m_MineStock > 0) {
        clan.m_MineSettled = call.now;
        return;
    }
    const std::int64_t perHour = std::int64_t{kSeededMineMedals} * SeededMembers(call, clan);
    if (perHour == 0) return;
    const std::int64_t hours = (call.now - clan.m_MineSettled) / kSecondsPerHour;
    if (hours <= 0) return;
    // Only whole hours are taken off. With 3 seeded members, 2.5 hours add 600 medals, and the
    // half hour stays for the next call.
    clan.m_MineSettled += hours * kSecondsPerHour;
    // Capped while still 64 bits wide, so a long absence can't overflow the int.
    clan.m_MineGauge += static_cast<int>(std::min<std::int64_t>(perHour * hours, kRubyMineGauge));
    if (clan.m_MineGauge >= kRubyMineGauge) OpenRubyMine(clan);
}

void OpenRubyMine(Clan& clan) {
    clan.m_MineGauge = 0;
    clan.m_MineStock = kMineStock;
}

}  // namespace crownlane::server
