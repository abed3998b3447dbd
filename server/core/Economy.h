#pragma once

#include <array>

namespace crownlane::server {

// Figures that no table holds. The login reply tells them to the client, and the commands must apply the same.

/// For the material grades 1 to 11. Sell prices divide by them, so none is 0.
inline constexpr std::array kMaterialDropPercents{100, 60, 40, 25, 16, 10, 7, 5, 3, 2, 1};
inline constexpr int kMaterialSellBasePrice = 10;
inline constexpr int kRefinePrice = 1000;
/// Each level is room for a hundred materials.
inline constexpr int kMaterialInvenLevel = 50;
inline constexpr int kMaxFriends = 30;

inline constexpr int kKryptoniteMiningMinutes = 30;
inline constexpr int kTicketMiningMinutes = 60;
/// Gold, chest keys, tickets and rubies.
inline constexpr std::array kTicketMiningRewards{2000, 1, 10, 10};

/// The password chest: the fewer the tries, the more gold it holds. The start window shows the same figures.
inline constexpr std::array kChestTryChoices{6, 5, 4, 3, 2};
inline constexpr std::array kChestPrizes{50'000, 100'000, 1'500'000, 5'000'000, 10'000'000};

}  // namespace crownlane::server
