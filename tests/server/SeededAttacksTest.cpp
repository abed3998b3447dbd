/*
 * Checks how a boss's damage from seeded players is laid out over a battle. SeededAttacks turns
 * the attackers, the battle's start and end, their share of damage and the boss's hit points into
 * a list of attacks ordered by time. SeededFall and SeededTallyAt then read that list, for the
 * moment of the fall and for what has happened by a given moment.
 */
#include <gtest/gtest.h>

#include <map>

#include "server/modes/SeededAttacks.h"

namespace crownlane::server {
namespace {

constexpr Moment kStart = 10'000;
constexpr Moment kEnd = kStart + 20 * 60;

/// A weak and a strong seeded player, each with his own chance.
std::vector<SeededAttacker> Pair() {
    // Each call makes new chances from the same seeds. The tests that compare two lists depend on
    // this, since both must start from the same state.
    return {{.m_Member = 7, .m_Strength = 1, .m_Chance = Random(11)},
            {.m_Member = 9, .m_Strength = 3, .m_Chance = Random(12)}};
}

std::int64_t Sum(const std::vector<SeededAttack>& attacks) {
    std::int64_t sum = 0;
    for (const SeededAttack& attack : attacks) sum += attack.m_Damage;
    return sum;
}

TEST(SeededAttacks, ComeInOrderMinutesApartAndSplitTheTotalByStrength) {
    // Does not divide by the strengths' sum of 4, so rounding each part down would lose some
    // damage. Twice as many hit points keep the boss standing.
    constexpr std::int64_t kTotal = 1'000'003;
    const std::vector<SeededAttack> attacks = SeededAttacks(Pair(), kStart, kEnd, kTotal, kTotal * 2);
    // At the slowest pace of 180 seconds each player fits six attacks into the 1200, twelve in
    // all; these seeds must do better.
    ASSERT_GE(attacks.size(), 14u);
    EXPECT_EQ(Sum(attacks), kTotal) << "the parts add up exactly";
    std::map<int, std::int64_t> dealt;
    std::map<int, Moment> last;
    for (size_t i = 0; i < attacks.size(); ++i) {
        const SeededAttack& attack = attacks[i];
        EXPECT_GE(attack.m_At, kStart);
        EXPECT_LT(attack.m_At, kEnd);
        if (i > 0) {
            EXPECT_LE(attacks[i - 1].m_At, attack.m_At);
        }
        if (last.contains(attack.m_Member)) {
            EXPECT_GE(attack.m_At - last[attack.m_Member], 60);
            EXPECT_LE(attack.m_At - last[attack.m_Member], 180);
        } else {
            EXPECT_GE(attack.m_At - kStart, 60) << "nobody attacks as the battle opens";
        }
        last[attack.m_Member] = attack.m_At;
        dealt[attack.m_Member] += attack.m_Damage;
    }
    // The strengths stand 3 to 1; the wide bounds leave room for chance in the single attacks.
    const double ratio = static_cast<double>(dealt[9]) / static_cast<double>(dealt[7]);
    EXPECT_GT(ratio, 2.0) << "the stronger player deals more";
    EXPECT_LT(ratio, 4.5);
    EXPECT_EQ(SeededAttacks(Pair(), kStart, kEnd, kTotal, kTotal * 2).size(), attacks.size()) << "a seed repeats them";
}

TEST(SeededAttacks, TheBossFallsToTheAttackThatTakesItsLastHitPoints) {
    const std::vector<SeededAttack> whole = SeededAttacks(Pair(), kStart, kEnd, 1000, 5000);
    EXPECT_FALSE(SeededFall(whole, 5000)) << "a share below what is left takes nothing";

    // Same seeds and share, but only 400 hit points: the list ends early and its last attack is
    // cut to what was left.
    const std::vector<SeededAttack> cut = SeededAttacks(Pair(), kStart, kEnd, 1000, 400);
    ASSERT_FALSE(cut.empty());
    ASSERT_LT(cut.size(), whole.size()) << "no attack after the fall";
    EXPECT_EQ(Sum(cut), 400);
    EXPECT_EQ(SeededFall(cut, 400), cut.back().m_At);
    EXPECT_EQ(cut.back().m_At, whole[cut.size() - 1].m_At) << "the same moments, only cut";

    EXPECT_TRUE(SeededAttacks(Pair(), kStart, kEnd, 1000, 0).empty()) << "a fallen boss";
    EXPECT_TRUE(SeededAttacks(Pair(), kStart, kEnd, 0, 400).empty()) << "no share";
    EXPECT_TRUE(SeededAttacks({}, kStart, kEnd, 1000, 400).empty()) << "no seeded players";
    EXPECT_TRUE(SeededAttacks(Pair(), kStart, kStart, 1000, 400).empty()) << "no battle";
}

TEST(SeededAttacks, AShortBattleStillSeesAnAttackOfEachPlayer) {
    // Thirty seconds are less than the usual first wait of sixty, so each player gets a single
    // attack, pulled inside the battle.
    const std::vector<SeededAttack> attacks = SeededAttacks(Pair(), kStart, kStart + 30, 1000, 5000);
    ASSERT_EQ(attacks.size(), 2u);
    for (const SeededAttack& attack : attacks) EXPECT_LT(attack.m_At, kStart + 30);
    EXPECT_EQ(Sum(attacks), 1000);
}

TEST(SeededAttacks, ATallyCountsTheAttacksMadeByThenAndTheirAttackers) {
    const std::vector<SeededAttack> attacks = SeededAttacks(Pair(), kStart, kEnd, 1000, 5000);
    EXPECT_EQ(SeededTallyAt(attacks, kStart).m_Attackers, 0);
    EXPECT_EQ(SeededTallyAt(attacks, kStart).m_Damage, 0);
    // An attack made at the very moment asked for already counts.
    const SeededTally first = SeededTallyAt(attacks, attacks[0].m_At);
    EXPECT_EQ(first.m_Attackers, 1);
    EXPECT_EQ(first.m_Damage, attacks[0].m_Damage);
    const SeededTally all = SeededTallyAt(attacks, kEnd);
    EXPECT_EQ(all.m_Attackers, 2) << "each player once, however often he attacked";
    EXPECT_EQ(all.m_Damage, 1000);
}

}  // namespace
}  // namespace crownlane::server
