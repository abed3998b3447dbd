#pragma once

#include <array>

namespace crownlane {

/// Places 1 to this many of a day's ranked list are paid.
inline constexpr int kRewardedRanks = 16;

/// The rubies that a day's rank pays: the client shows them beside each row, and the server mails them.
constexpr int RankRewardRubies(int rank) {
    constexpr std::array<int, kRewardedRanks> kRubies{900, 700, 500, 400, 300, 200, 190, 180,
                                                      170, 160, 150, 140, 130, 120, 110, 100};
    return rank >= 1 && rank <= kRewardedRanks ? kRubies[rank - 1] : 0;
}

}  // namespace crownlane
