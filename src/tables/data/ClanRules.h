#pragma once

#include <cstdint>

namespace crownlane {

// What clans cost and give, for the client's labels and checks and for the server alike.

inline constexpr std::int64_t kClanFoundingGold = 500'000'000;
inline constexpr std::int64_t kClanDonationGold = 10'000;
inline constexpr int kClanDonationPoints = 10;
inline constexpr int kClanDonationsPerDay = 3;
inline constexpr int kClanPointsPerLevel = 100;
inline constexpr std::int64_t kClanRewardGoldPerLevel = 10'000;
inline constexpr int kClanMaxMembers = 20;
inline constexpr int kClanNoticeLength = 100;
/// The security code that a client sends after its own role change, until it has read its clan again.
inline constexpr int kAnyClanSecurityCode = 999;

/// A clan starts at level 1 and rises a level each `kClanPointsPerLevel` points.
constexpr int ClanLevelOfPoints(int points) { return 1 + points / kClanPointsPerLevel; }
constexpr std::int64_t ClanRewardGold(int level) { return kClanRewardGoldPerLevel * level; }

/// A member's tries at the clan boss are refilled to this many, this long after the last refill.
inline constexpr int kGuildBossTries = 10;
inline constexpr int kGuildBossRefillSeconds = 7200;
/// The medals that open the clan's ruby mine, and what one costs to enter.
inline constexpr int kRubyMineGauge = 30'000;
inline constexpr int kRubyMineEntryMedals = 3;
/// A donation to the mine is one of these.
constexpr bool IsRubyMineDonation(int medals) { return medals == 10 || medals == 100 || medals == 1000; }

}  // namespace crownlane
