#pragma once

#include <optional>
#include <string>

namespace crownlane {

/// The share of the ranked players at or above the rank, in whole percent plus one; none without any ranked.
std::optional<int> RankPercent(int rank, int total);

/// The player's own rank as the ranked windows show it: the place itself up to the paid ranks, else its tier with the
/// share; "-" when the share fits no tier.
std::string RankLabelText(int rank, int total);

}  // namespace crownlane
