/*
 * Small checks and prices shared by item commands: owned pieces, counts sent as text, material
 * prices and heroes of mastery level.
 */
#include "server/items/ItemCalls.h"

#include <algorithm>

#include "base/Numbers.h"
#include "base/Parse.h"
#include "server/core/Economy.h"
#include "tables/data/DeckRules.h"
#include "tables/data/GrowthRules.h"
#include "tables/data/ItemRules.h"
#include "tables/data/LevelRules.h"

namespace crownlane::server {

// The two first costumes count as owned even when the equipment holds none.
bool OwnsPiece(const Counts& equipment, const MaterialMixTable& recipe) {
    return recipe.m_iIndex == kFirstPrincessCostume || recipe.m_iIndex == kFirstRovoduvadCostume ||
           equipment[recipe.m_iIndex] > 0;
}

// Eighteen digits always fit in 64 bits, so the parse cannot overflow. Signs, spaces and empty
// text are refused, "007" reads as 7, and `most` itself is allowed.
std::int64_t CountOf(const Call& call, std::string_view key, std::int64_t most) {
    constexpr size_t kMostDigits = 18;
    const std::string& text = call.Text(key);
    Require(!text.empty() && text.size() <= kMostDigits);
    Require(std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; }));
    const std::int64_t count = ParseLong(text).value_or(0);
    Require(count >= 1 && count <= most);
    return count;
}

// Grades start at 1 and the table at 0. A grade outside the table is priced with 0 percent.
std::int64_t MaterialUnitPrice(int grade) {
    const float percent = InRange(grade - 1, kMaterialDropPercents) ? kMaterialDropPercents[grade - 1] : 0;
    return MaterialUnitSellPrice(kMaterialSellBasePrice, percent);
}

Hero& MasteredHero(const Call& call) {
    Hero& hero = call.OwnedHero("TargetCharUniqueIndex");
    Require(LevelAt(call.tables, hero.m_Exp) >= kMasteryLevel);
    return hero;
}

}  // namespace crownlane::server
