#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/Random.h"
#include "server/core/Account.h"
#include "server/core/Clan.h"
#include "server/core/World.h"
#include "tables/data/GameTableManager.h"

namespace crownlane::server {

/// A seeded player behind an entrant: what his heroes are worth and the chance that times his attacks in a battle.
struct SeededAttacker {
    int m_Member = 0;
    double m_Strength = 1;
    Random m_Chance{0};
};

/// One attack of a seeded player on his side's boss.
struct SeededAttack {
    Moment m_At = 0;
    int m_Member = 0;
    std::int64_t m_Damage = 0;
};

/// A clan's seeded members, those gone from the world counted in.
std::vector<int> SeededMembersOf(const World& world, const Clan& clan);

/// What a seeded player's heroes are worth in an attack: his rating, or his level before he has one. One who is gone
/// counts as a beginner.
double SeededStrength(const GameTableManager& tables, const Account* player);

/// The attacks of the seeded players in a battle from `start` to `end`, in their order. Each attacks every one to three
/// minutes and deals a part that follows his strength; together they deal `total`, but the boss has only `left`: it
/// falls to the attack that takes the last of it, and none comes after.
std::vector<SeededAttack> SeededAttacks(std::vector<SeededAttacker> attackers, Moment start, Moment end,
                                        std::int64_t total, std::int64_t left);

/// What the attacks made by that moment dealt, and how many seeded players made them.
struct SeededTally {
    std::int64_t m_Damage = 0;
    int m_Attackers = 0;
};
SeededTally SeededTallyAt(const std::vector<SeededAttack>& attacks, Moment moment);

/// The moment of the attack that takes the last of what the boss had left, if one does.
std::optional<Moment> SeededFall(const std::vector<SeededAttack>& attacks, std::int64_t left);

}  // namespace crownlane::server
