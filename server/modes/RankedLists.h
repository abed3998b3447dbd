#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "server/core/Account.h"
#include "server/core/Reply.h"

namespace crownlane::server {

struct Call;

/// A list of the day's best scores of one mode. The seeded players take part in every list, every day.
struct RankedList {
    BattleMode m_Mode;
    /// The kind of mail that pays a day's ranks.
    const char* m_MailKind;
    /// What a seeded player of the highest level scores on an average day.
    double m_TopSeededScore;
    /// How steeply a seeded player's score falls with a lower level.
    double m_LevelExponent;
};

/// A player's place in a list.
struct ListEntry {
    const Account* m_Player;
    std::int64_t m_Score;
};
/// Best first; of equal scores, the older account.
void SortBestFirst(std::vector<ListEntry>& entries);
/// From 1; 0 for a player who is not in the list.
int RankIn(const std::vector<ListEntry>& entries, int userID);

/// Every list; a mode joins the rankings with one line here.
std::span<const RankedList> RankedLists();
/// Refuses a mode that has no list.
const RankedList& RankedListOf(BattleMode mode);

/// A seeded player's score of that day, drawn afresh each day from their level.
std::int64_t SeededScore(const RankedList& list, const Account& player, int day, const GameTableManager& tables);

/// Keeps the score when it is the caller's best of the day in that list.
void RecordScore(Call& call, BattleMode mode, std::int64_t score);

struct Standing {
    /// 0 while the caller has no score today.
    int m_Rank = 0;
    std::int64_t m_Best = 0;
    /// How many are ranked today; never 0, as the seeded players always are.
    int m_Total = 0;
};
Standing StandingOf(const Call& call, BattleMode mode);

/// Row 0: today's attempts, best score, rank or 0, and how many are ranked. Then the first 30: user id, nickname,
/// score.
Reply RankingReply(const Call& call, BattleMode mode);

/// Closes the lists of the days that are over: each real player ranked in one gets its rank's reward by mail, once.
/// Does nothing until a day has turned.
void CloseFinishedLists(Call& call);
/// The earliest day of the player's scores that is still to be closed, the mark by which `CloseFinishedLists` finds
/// whom it closes.
std::optional<std::int64_t> UnclosedDay(const Account& player);
/// The lists and days that a player has a score of.
std::vector<std::int64_t> ScoredDays(const Account& player);
inline constexpr std::string_view kScoredDays = "ranked days scored";
inline constexpr std::string_view kUnclosedDay = "ranked day unclosed";

}  // namespace crownlane::server
