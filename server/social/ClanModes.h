#pragma once

#include "server/core/Call.h"
#include "server/core/Clan.h"

namespace crownlane::server {

/// The caller's clan as a clan boss or mine command names it: "4" for none, or for another clan's index.
Clan& ModeClan(Call& call);
/// The caller's membership, with the tries refilled that are due.
ClanMember& ModeMember(Call& call, Clan& clan);

/// The clan boss now fought; null once the clan has beaten the whole chain.
const GuildBossTable* CurrentBoss(const Call& call, const Clan& clan);
std::int64_t BossHitPointsLeft(const Call& call, const Clan& clan);
/// Counts in the seeded members' fights up to now: each boss that they finish gives way to the next.
void SettleClanBoss(const Call& call, Clan& clan);
/// Damage to the current boss; a boss that it finishes gives way to the next. Whether it fell.
bool HitClanBoss(const Call& call, Clan& clan, std::int64_t damage);

/// Where a seeded clan's gauge stands when the world is founded.
inline constexpr int kFirstSeededMineGauge = 29'000;

/// Counts in the seeded members' donations up to now.
void SettleRubyMine(const Call& call, Clan& clan);
/// Fills the mine with its stock; the gauge starts again.
void OpenRubyMine(Clan& clan);

}  // namespace crownlane::server
