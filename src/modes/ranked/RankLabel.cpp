#include "modes/ranked/RankLabel.h"

#include "base/Numbers.h"
#include "frame/ErrorList.h"
#include "frame/Text.h"
#include "tables/data/RankRules.h"

namespace crownlane {

std::optional<int> RankPercent(int rank, int total) {
    // A total of 0 would make the share infinite.
    if (total == 0) return std::nullopt;
    return ToInt(static_cast<float>(rank) / static_cast<float>(total) * 100.0f + 1.0f);
}

std::string RankLabelText(int rank, int total) {
    // Rank 0 is a player without a score yet: no place to show.
    if (rank < 1) return "-";
    if (rank <= kRewardedRanks) return FormatText(Text::RankNumber, rank);
    const std::optional<int> percent = RankPercent(rank, total);
    if (!percent || *percent < 0 || *percent > 100) return "-";
    const int tier = *percent <= 20 ? Text::RankTop : *percent <= 60 ? Text::RankMiddle : Text::RankBottom;
    return FormatText(tier, rank, *percent);
}

}  // namespace crownlane
