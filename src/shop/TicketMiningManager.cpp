#include "shop/TicketMiningManager.h"

#include "base/Parse.h"

namespace crownlane {

void TicketMiningManager::SetServerRewardCntString(std::string_view counts) {
    m_RewardCnts.clear();
    for (const std::string_view count : Split(counts, ',')) m_RewardCnts.push_back(ParseInt(count).value_or(0));
}

}  // namespace crownlane
