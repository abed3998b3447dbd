/*
 * Works out a private hideout's prices from a level record and tells whether the player owns it.
 */
#include "wars/PrivateAzitRules.h"

#include "net/UserInfo.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {

PrivateAzitPrices PricesOf(const CharLevelTable* level) {
    if (!level) return {};
    // A next-level need of 50 is checked as 50 but shown as 50,000.
    return {.m_RegCheck = level->m_iNextLevelNeedExp,
            .m_Reg = kPrivatePriceFactor * level->m_iNextLevelNeedExp,
            .m_Attack = kPrivatePriceFactor * level->m_iOneBattleGetGold,
            .m_BattleGold = kPrivatePriceFactor * level->m_iMinExp};
}

bool IsOwnPrivateAzit(std::string_view owner, const UserInfo& me) {
    // Without the empty test, a player with no nickname would own every ownerless hideout.
    return !owner.empty() && (owner == me.m_ID || owner == me.m_NickName);
}

}  // namespace crownlane
