#include "server/modes/RankedLists.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include "base/Numbers.h"
#include "base/Random.h"
#include "server/core/Calendar.h"
#include "server/core/Call.h"
#include "tables/data/LevelRules.h"
#include "tables/data/RankRules.h"

namespace crownlane::server {
namespace {

constexpr size_t kListedPlayers = 30;
constexpr int kTopLevel = MaxLevelOfGrade(10);
/// A seeded player's day lies between these shares of their usual score.
constexpr float kWorstDay = 0.7f;
constexpr float kBestDay = 1.3f;

// Measured: a capped party in full gear with automatic skills deals 330 to 830 million in the infinity dungeon, about
// 34 million in its best second and 5 million a second on average, so it lands among the seeded players of level 40
// to 55; the four starters deal a thousand times less in the infinity dungeon and a few hundred times less in the
// trials, like players of level 5 to 7, near the end. The steep curves keep both so.
// In the tower the same party climbs seven floors, about tenth of the day, and the starters one floor, near the end.
constexpr RankedList kLists[] = {
    {BattleMode::kInfinityDungeon, "InfinityDungeonReward", 6e9, 3.5},
    {BattleMode::kMaxDPSBattle, "MaxDPSBattleReward", 3.7e8, 3.0},
    {BattleMode::kAvgDPSBattle, "AvgDPSBattleReward", 5.4e7, 3.0},
    {BattleMode::kTestTower, "TestTowerReward", 24, 2.0},
};

using Entry = ListEntry;

bool IsSeeded(const Account& player) { return player.m_Identity.m_Credential.empty(); }

/// The player's score of that day in the list, if they have one.
const RankedScore* ScoreOfDay(const Account& player, BattleMode mode, int day) {
    const auto found = player.m_RankedScores.find(static_cast<int>(mode));
    return found != player.m_RankedScores.end() && found->second.m_Day == day ? &found->second : nullptr;
}

/// The key under which a player's score of a day in a list is marked.
std::int64_t ScoredKey(int mode, int day) { return std::int64_t{day} * 16 + mode; }

/// Best first; of equal scores, the older account.
std::vector<Entry> ListOfDay(const Call& call, const RankedList& list, int day) {
    std::vector<Entry> entries;
    for (const Account* player : call.world.SeededPlayers()) {
        entries.push_back({player, SeededScore(list, *player, day, call.tables)});
    }
    const std::int64_t key = ScoredKey(static_cast<int>(list.m_Mode), day);
    for (const Account* player : call.world.Marked(kScoredDays, ScoredDays, key, key)) {
        if (const RankedScore* score = ScoreOfDay(*player, list.m_Mode, day); score && !IsSeeded(*player)) {
            entries.push_back({player, score->m_Best});
        }
    }
    SortBestFirst(entries);
    return entries;
}

void CloseDay(Call& call, const RankedList& list, int day) {
    const std::vector<Entry> entries = ListOfDay(call, list, day);
    for (size_t place = 0; place < entries.size(); ++place) {
        const Account& player = *entries[place].m_Player;
        if (IsSeeded(player) || ScoreOfDay(player, list.m_Mode, day)->m_Closed) continue;
        const int userID = player.m_Identity.m_ID;
        const int rank = static_cast<int>(place) + 1;
        Account& edited = call.world.Edit(userID);
        edited.m_RankedScores[static_cast<int>(list.m_Mode)].m_Closed = true;
        if (const int rubies = RankRewardRubies(rank); rubies > 0) {
            edited.Deliver({.m_Kind = list.m_MailKind, .m_Parameter = rank, .m_Amount = rubies}, call.now);
        }
    }
}

}  // namespace

void SortBestFirst(std::vector<ListEntry>& entries) {
    std::ranges::sort(entries, [](const ListEntry& a, const ListEntry& b) {
        return a.m_Score != b.m_Score ? a.m_Score > b.m_Score
                                      : a.m_Player->m_Identity.m_ID < b.m_Player->m_Identity.m_ID;
    });
}

int RankIn(const std::vector<ListEntry>& entries, int userID) {
    const auto found =
        std::ranges::find(entries, userID, [](const ListEntry& entry) { return entry.m_Player->m_Identity.m_ID; });
    return found == entries.end() ? 0 : static_cast<int>(found - entries.begin()) + 1;
}

std::span<const RankedList> RankedLists() { return kLists; }

const RankedList& RankedListOf(BattleMode mode) {
    const auto* found = std::ranges::find(kLists, mode, &RankedList::m_Mode);
    return Found(found != std::end(kLists) ? found : nullptr);
}

std::int64_t SeededScore(const RankedList& list, const Account& player, int day, const GameTableManager& tables) {
    const std::uint64_t id = static_cast<std::uint64_t>(player.m_Identity.m_ID);
    Random chance(id * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(day) * 0xBF58476D1CE4E5B9ull ^
                  static_cast<std::uint64_t>(list.m_Mode) << 56);
    chance.Bits();
    const double level = std::clamp(LevelAt(tables, player.m_Progress.m_Exp), 1, kTopLevel);
    const double usual = list.m_TopSeededScore * std::pow(level / kTopLevel, list.m_LevelExponent);
    return ToLong(usual * chance.Range(kWorstDay, kBestDay));
}

void RecordScore(Call& call, BattleMode mode, std::int64_t score) {
    RankedListOf(mode);
    const int today = DayNumber(call.now);
    RankedScore& kept = call.account.m_RankedScores[static_cast<int>(mode)];
    if (kept.m_Day != today) kept = {.m_Day = today, .m_Best = score};
    kept.m_Best = std::max(kept.m_Best, score);
}

Standing StandingOf(const Call& call, BattleMode mode) {
    const int today = DayNumber(call.now);
    const std::vector<Entry> entries = ListOfDay(call, RankedListOf(mode), today);
    const RankedScore* mine = ScoreOfDay(call.account, mode, today);
    return {.m_Rank = mine ? RankIn(entries, call.account.m_Identity.m_ID) : 0,
            .m_Best = mine ? mine->m_Best : 0,
            .m_Total = static_cast<int>(entries.size())};
}

Reply RankingReply(const Call& call, BattleMode mode) {
    const Standing standing = StandingOf(call, mode);
    Reply reply = Row(call.account.m_Today.m_ModeAttempts[static_cast<int>(mode)], standing.m_Best, standing.m_Rank,
                      standing.m_Total);
    const std::vector<Entry> entries = ListOfDay(call, RankedListOf(mode), DayNumber(call.now));
    for (size_t place = 0; place < std::min(entries.size(), kListedPlayers); ++place) {
        const Account& player = *entries[place].m_Player;
        reply.AddRow(player.m_Identity.m_ID, player.m_NickName, entries[place].m_Score);
    }
    return reply;
}

std::vector<std::int64_t> ScoredDays(const Account& player) {
    std::vector<std::int64_t> keys;
    for (const auto& [mode, score] : player.m_RankedScores) keys.push_back(ScoredKey(mode, score.m_Day));
    return keys;
}

std::optional<std::int64_t> UnclosedDay(const Account& player) {
    std::optional<std::int64_t> earliest;
    for (const RankedList& list : kLists) {
        const auto found = player.m_RankedScores.find(static_cast<int>(list.m_Mode));
        if (found == player.m_RankedScores.end() || found->second.m_Closed) continue;
        earliest = std::min<std::int64_t>(earliest.value_or(found->second.m_Day), found->second.m_Day);
    }
    return earliest;
}

void CloseFinishedLists(Call& call) {
    const int today = DayNumber(call.now);
    for (const RankedList& list : kLists) {
        std::set<int> days;
        for (const Account* player :
             call.world.Marked(kUnclosedDay, UnclosedDay, std::numeric_limits<std::int64_t>::min(), today - 1)) {
            const auto found = player->m_RankedScores.find(static_cast<int>(list.m_Mode));
            if (found == player->m_RankedScores.end()) continue;
            const RankedScore& score = found->second;
            if (score.m_Day < today && !score.m_Closed) days.insert(score.m_Day);
        }
        for (const int day : days) CloseDay(call, list, day);
    }
}

}  // namespace crownlane::server
