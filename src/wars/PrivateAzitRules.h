#pragma once

#include <cstdint>
#include <string_view>

namespace crownlane {

struct CharLevelTable;
struct UserInfo;

/// The private hideouts' labels show a thousand times the level record's figures; the client's own gold check for
/// registration uses the figure itself.
inline constexpr std::int64_t kPrivatePriceFactor = 1000;

/// The prices of a private hideout at the level record of its monster level.
struct PrivateAzitPrices {
    /// What the client checks before it asks to register.
    std::int64_t m_RegCheck = 0;
    // What the labels show.
    std::int64_t m_Reg = 0;
    std::int64_t m_Attack = 0;
    std::int64_t m_BattleGold = 0;
};
/// All 0 for a level with no record.
PrivateAzitPrices PricesOf(const CharLevelTable* level);

/// Whether a hideout's owner column names the player: the server may write his user id or his nickname there.
bool IsOwnPrivateAzit(std::string_view owner, const UserInfo& me);

}  // namespace crownlane
