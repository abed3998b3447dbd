#pragma once

#include <cstdint>

namespace crownlane {

/// What one attack deals to a siege boss that cannot fall, fought until the party falls, as the test SiegeBalance
/// measures it over several seeds: the least and the most of the veteran's capped party, and the most of a new
/// player's party. The server's tests play these figures against the hideouts.
struct SiegeDamage {
    std::int64_t m_Least = 0;
    std::int64_t m_Most = 0;
};
inline constexpr SiegeDamage kVeteranAtClanHideouts{.m_Least = 90'000'000, .m_Most = 230'000'000};
inline constexpr SiegeDamage kVeteranAtPrivateHideouts{.m_Least = 50'000'000, .m_Most = 90'000'000};
inline constexpr std::int64_t kNewcomerMost = 200'000;

/// One attack on the golden throne with the skills cast on their own, fought until the party falls to the thrones'
/// keeper within a few minutes: some fifth of the throne's hit points at most, which his seeded clanmates' share of a
/// battle does not make whole, while with theirs his clan takes the bronze throne.
inline constexpr SiegeDamage kVeteranAtThrones{.m_Least = 200'000'000, .m_Most = 450'000'000};

/// One attack on a board cell with the skills cast on their own, fought until the party or the cell falls: the
/// veteran's least, more than half a cell's hit points, and his most, the whole cell, which every seed's veteran takes
/// in one attack.
inline constexpr SiegeDamage kVeteranAtBoard{.m_Least = 1'100'000'000, .m_Most = 2'140'000'000};
/// The most of a new player's attack in either war, his skills cast on their own.
inline constexpr std::int64_t kNewcomerAtWarsMost = 1'000'000;

}  // namespace crownlane
