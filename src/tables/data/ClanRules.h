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

/// A clan starts at level 1 and rises a level each `kClanPointsPerLevel` points.
constexpr int ClanLevelOfPoints(int points) { return 1 + points / kClanPointsPerLevel; }
constexpr std::int64_t ClanRewardGold(int level) { return kClanRewardGoldPerLevel * level; }

}  // namespace crownlane
