/*
 * Turns recipes of the mix table into pieces or goods, and changes the dress a player wears. The
 * client names a recipe and a count; price, materials and result come from the recipe's record.
 * MakingItem settles first what may be made and how often, then takes gold and materials, then
 * credits the result. A piece is marked as owned in m_Equipment, which both handlers consult
 * through OwnsPiece, while other goods go to Stock.
 */
#include <cstdint>

#include "server/core/Commands.h"
#include "server/items/ItemCalls.h"
#include "tables/data/DeckRules.h"

namespace crownlane::server {
namespace {

// Also keeps the count small enough for the cast to int in Stock.
constexpr std::int64_t kMostGoodsAtOnce = 99'999;

/// The tier of the best owned recipe of that chain, -1 when none is owned.
int OwnedTier(const GameTableManager& tables, const Counts& equipment, const MaterialMixTable& of) {
    // Starting at -1 makes tier 0 the next one for a player who owns nothing of the chain.
    int best = -1;
    for (const MaterialMixTable& recipe : tables.m_MIX) {
        // Result type and armor position together make a chain; one of them alone would mix the
        // tiers of different pieces.
        if (recipe.m_iResultType == of.m_iResultType && recipe.m_Armor_Pos == of.m_Armor_Pos &&
            OwnsPiece(equipment, recipe) && recipe.m_ArrayIndex > best) {
            best = recipe.m_ArrayIndex;
        }
    }
    return best;
}

// Pieces are owned once and made one at a time; MakingItem treats any other kind as goods with a
// count.
bool IsOwnedKind(int kind) {
    return kind == MaterialMixTable::kEquipment || kind == MaterialMixTable::kDress ||
           kind == MaterialMixTable::kRovoduvadCostume;
}

/// Credits goods of the kinds that are stocked by count.
void Stock(Call& call, const MaterialMixTable& recipe, std::int64_t count) {
    switch (recipe.m_iResultType) {
        case MaterialMixTable::kMedals: return call.account.Grant(Currency::Medal, count);
        case MaterialMixTable::kSummonStones:
            // The index becomes a key of the stone counts, so it must name a real stone first.
            Require(recipe.m_iResultTypeArryIndex >= 0 && call.tables.Find_SUT_Table(recipe.m_iResultTypeArryIndex));
            return call.account.m_Belongings.m_SummonStones.Add(recipe.m_iResultTypeArryIndex, static_cast<int>(count));
        case MaterialMixTable::kMPPotions: return call.account.Grant(Currency::MPPotion, count);
        default: Require(false);
    }
}

/// Makes one owned piece, only the tier right above the best owned one, or `count` goods of a stock kind.
Reply MakingItem(Call& call) {
    const MaterialMixTable& recipe = Found(call.tables.Find_MIX_Table(call.Int("MIXIndex")));
    Belongings& owned = call.account.m_Belongings;
    const bool isPiece = IsOwnedKind(recipe.m_iResultType);
    const std::int64_t count = CountOf(call, "MakingCnt", isPiece ? 1 : kMostGoodsAtOnce);
    // With tiers 0 and 1 owned, OwnedTier gives 1 and only tier 2 passes; making tier 1 again or
    // skipping to 3 is refused.
    if (isPiece) Require(recipe.m_ArrayIndex == OwnedTier(call.tables, owned.m_Equipment, recipe) + 1);
    // The two lists are read in step below, so their lengths must match.
    Require(recipe.m_NeedItemsIndex.size() == recipe.m_NeedItemsCnt.size());

    call.account.Pay(Currency::Gold, recipe.m_NeedGold * count);
    for (size_t i = 0; i < recipe.m_NeedItemsIndex.size(); ++i) {
        const std::int64_t need = recipe.m_NeedItemsCnt[i] * count;
        // A need of 3 for 20 goods is 60, refused at a stock of 59. The lower bound keeps a
        // negative need from adding materials, and the upper one keeps the cast exact.
        Require(need >= 0 && need <= owned.m_Materials[recipe.m_NeedItemsIndex[i]]);
        owned.m_Materials.Take(recipe.m_NeedItemsIndex[i], static_cast<int>(need));
    }
    if (!isPiece) {
        Stock(call, recipe, count);
        return Row("", call.account.Gold(), owned.m_Equipment, owned.m_RovoduvadCostume);
    }
    owned.m_Equipment.Set(recipe.m_iIndex, 1);
    // A new costume is put in place at once; a new dress waits for ChangePrincessCostum.
    if (recipe.m_iResultType == MaterialMixTable::kRovoduvadCostume) owned.m_RovoduvadCostume = recipe.m_iIndex;
    return Row("", call.account.Gold(), owned.m_Equipment, owned.m_RovoduvadCostume);
}

/// Wears an owned dress.
Reply ChangePrincessCostum(Call& call) {
    const MaterialMixTable& dress = Found(call.tables.Find_MIX_Table(call.Int("PrincessCostumIndex")));
    Belongings& owned = call.account.m_Belongings;
    // The index may name any recipe, and owned equipment would pass OwnsPiece too, so the kind is
    // checked as well.
    Require(dress.m_iResultType == MaterialMixTable::kDress && OwnsPiece(owned.m_Equipment, dress));
    owned.m_PrincessCostume = dress.m_iIndex;
    return Row("", dress.m_iIndex);
}

}  // namespace

void AddMakingCommands(Commands& commands) {
    commands.m_Game["makingitem"] = MakingItem;
    commands.m_Game["changeprincesscostum"] = ChangePrincessCostum;
}

}  // namespace crownlane::server
