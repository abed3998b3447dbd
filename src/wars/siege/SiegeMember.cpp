/*
 * Works out prices and practice hit points from a member's tables, giving 0 where there is nothing
 * to read.
 */
#include "wars/siege/SiegeMember.h"

#include "tables/data/HeroRecords.h"

namespace crownlane {

std::int64_t PriceOf(const SiegePrice& price, const CharLevelTable* level) {
    using enum SiegePrice::Figure;
    // A fixed price comes first because it needs no level record.
    if (price.m_Figure == Fixed) return price.m_Times;
    if (price.m_Figure == None || !level) return 0;
    const int figure = price.m_Figure == NextLevelNeedExp   ? level->m_iNextLevelNeedExp
                       : price.m_Figure == OneBattleGetGold ? level->m_iOneBattleGetGold
                                                            : level->m_iMinExp;
    // Widened before multiplying: 3,000,000 times 1,000 would overflow a 32-bit int.
    return static_cast<std::int64_t>(figure) * price.m_Times;
}

std::int64_t TestBossHP(const SiegeMember& member, int index) {
    if (index < 0 || static_cast<size_t>(index) >= member.m_TestBossHP.size()) return 0;
    return member.m_TestBossHP[static_cast<size_t>(index)];
}

}  // namespace crownlane
