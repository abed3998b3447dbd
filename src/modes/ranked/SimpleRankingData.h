#pragma once

#include <cstdint>
#include <string>

namespace crownlane {

/// One ranked player of a list, as the server sent it.
struct SimpleRankingData {
    /// The row's place in the reply, from 1.
    int m_Ranking = 0;
    /// Kept, not shown.
    std::string m_UserID;
    std::string m_UserNickName;
    std::int64_t m_Point = 0;
};

}  // namespace crownlane
