#include "server/modes/SeededAttacks.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <tuple>
#include <utility>

#include "base/Numbers.h"
#include "tables/data/LevelRules.h"

namespace crownlane::server {
namespace {

constexpr int kFewestSeconds = 60;
constexpr int kMostSeconds = 180;

/// Each attack deals its weight's part of the running total, so that the parts add up to the total exactly.
void Split(std::vector<SeededAttack>& attacks, const std::vector<double>& weights, std::int64_t total) {
    double whole = 0;
    for (const double weight : weights) whole += weight;
    double reached = 0;
    std::int64_t dealt = 0;
    for (std::size_t i = 0; i < attacks.size(); ++i) {
        reached += weights[i];
        const std::int64_t due = i + 1 == attacks.size() ? total : ToLong(static_cast<double>(total) * reached / whole);
        attacks[i].m_Damage = due - dealt;
        dealt = due;
    }
}

}  // namespace

std::vector<int> SeededMembersOf(const World& world, const Clan& clan) {
    std::vector<int> members;
    for (const ClanMember& member : clan.m_Members) {
        const Account* player = world.Find(member.m_UserID);
        if (!player || IsSeededPlayer(*player)) members.push_back(member.m_UserID);
    }
    return members;
}

double SeededStrength(const GameTableManager& tables, const Account* player) {
    if (!player) return 1;
    if (player->m_Decks.m_BattleRating > 0) return player->m_Decks.m_BattleRating;
    return std::max(1, LevelAt(tables, player->m_Progress.m_Exp));
}

namespace {

/// Every attack of the battle, however many the boss's hit points leave: a run of them is the same for the same
/// attackers, and each command of a battle would otherwise draw them again.
std::vector<SeededAttack> AllAttacks(std::vector<SeededAttacker> attackers, Moment start, Moment end,
                                     std::int64_t total) {
    std::vector<SeededAttack> attacks;
    std::vector<double> weights;
    const Moment length = end - start;
    for (SeededAttacker& attacker : attackers) {
        Random& chance = attacker.m_Chance;
        // The first attack too comes one to three minutes in, or at some moment of a shorter battle.
        Moment at = start + chance.Range(kFewestSeconds, kMostSeconds + 1) % length;
        for (; at < end; at += chance.Range(kFewestSeconds, kMostSeconds + 1)) {
            attacks.push_back({.m_At = at, .m_Member = attacker.m_Member});
            weights.push_back(attacker.m_Strength * chance.Range(0.8f, 1.2f));
        }
    }
    Split(attacks, weights, total);
    std::ranges::sort(attacks, {}, [](const SeededAttack& attack) { return std::pair(attack.m_At, attack.m_Member); });
    return attacks;
}

/// The runs of attacks drawn lately, by what they were drawn from; shared by every world, as they are pure.
class DrawnAttacks {
public:
    std::vector<SeededAttack> Of(std::vector<SeededAttacker> attackers, Moment start, Moment end, std::int64_t total) {
        Key key{start, end, total, {}};
        for (const SeededAttacker& attacker : attackers) {
            key.m_Attackers.emplace_back(attacker.m_Member, attacker.m_Strength, attacker.m_Chance);
        }
        {
            const std::scoped_lock lock(m_Mutex);
            if (const auto found = m_Drawn.find(key); found != m_Drawn.end()) return found->second;
        }
        std::vector<SeededAttack> attacks = AllAttacks(std::move(attackers), start, end, total);
        const std::scoped_lock lock(m_Mutex);
        // The battles go by: what was drawn for the old ones is let go all at once.
        if (m_Drawn.size() >= kMostKept) m_Drawn.clear();
        m_Drawn.emplace(std::move(key), attacks);
        return attacks;
    }

private:
    static constexpr size_t kMostKept = 4096;

    struct Key {
        Moment m_Start;
        Moment m_End;
        std::int64_t m_Total;
        std::vector<std::tuple<int, double, Random>> m_Attackers;

        auto operator<=>(const Key&) const = default;
    };

    std::mutex m_Mutex;
    std::map<Key, std::vector<SeededAttack>> m_Drawn;
};

}  // namespace

std::vector<SeededAttack> SeededAttacks(std::vector<SeededAttacker> attackers, Moment start, Moment end,
                                        std::int64_t total, std::int64_t left) {
    if (end - start <= 0 || total <= 0) return {};
    static DrawnAttacks drawn;
    std::vector<SeededAttack> attacks = drawn.Of(std::move(attackers), start, end, total);
    std::size_t made = 0;
    while (made < attacks.size() && left > 0) {
        attacks[made].m_Damage = std::min(attacks[made].m_Damage, left);
        left -= attacks[made++].m_Damage;
    }
    attacks.resize(made);
    return attacks;
}

SeededTally SeededTallyAt(const std::vector<SeededAttack>& attacks, Moment moment) {
    SeededTally tally;
    std::set<int> attackers;
    for (const SeededAttack& attack : attacks) {
        if (attack.m_At > moment) break;
        tally.m_Damage += attack.m_Damage;
        attackers.insert(attack.m_Member);
    }
    tally.m_Attackers = static_cast<int>(attackers.size());
    return tally;
}

std::optional<Moment> SeededFall(const std::vector<SeededAttack>& attacks, std::int64_t left) {
    if (left <= 0) return std::nullopt;
    for (const SeededAttack& attack : attacks) {
        left -= attack.m_Damage;
        if (left <= 0) return attack.m_At;
    }
    return std::nullopt;
}

}  // namespace crownlane::server
