/*
 * Trades stocked items away: ore becomes random materials with a chance of rubies, while materials
 * and summon stones become gold. Each handler finds the item's record, lets CountOf limit the
 * count to what the player holds, takes the items and credits the yield. Prices follow the record
 * and never the request. The replies carry the new balances along with what was gained.
 */
#include <cstdlib>
#include <vector>

#include "base/Numbers.h"
#include "server/core/Commands.h"
#include "server/core/Economy.h"
#include "server/core/ItemEconomy.h"
#include "server/items/ItemCalls.h"
#include "tables/data/ItemRules.h"

namespace crownlane::server {
namespace {

/// The materials that a piece of ore of that grade may turn into.
std::vector<int> RefineProducts(const GameTableManager& tables, int grade) {
    // Slots of the table may be empty, hence the null test; the slot number itself is later used
    // as the material's index.
    std::vector<int> places;
    for (int place = 0; place < tables.m_MIT.SlotCount(); ++place) {
        const MaterialItemTable* item = tables.m_MIT.At(place);
        // The spread reaches both ways: a spread of 1 would let ore of grade 3 become materials of
        // grades 2 to 4.
        if (item && item->m_ItemType == MaterialItemTable::kMaterial &&
            std::abs(item->m_Grade - grade) <= kRefineGradeSpread) {
            places.push_back(place);
        }
    }
    return places;
}

Reply Refining(Call& call) {
    const MaterialItemTable& ore = Found(call.tables.Find_MIT_Table(call.Int("MITIndex")));
    Require(ore.m_ItemType == MaterialItemTable::kOre);
    Counts& materials = call.account.m_Belongings.m_Materials;
    // The stock is the upper limit, so Take never asks for more than is there, and a player
    // without this ore has no valid count.
    const int count = static_cast<int>(CountOf(call, "UseKryptoniteCnt", materials[ore.m_iIndex]));
    call.account.Pay(Currency::Gold, count * RefineUnitPrice(kRefinePrice, ore.m_Grade));
    materials.Take(ore.m_iIndex, count);

    const std::vector<int> products = RefineProducts(call.tables, ore.m_Grade);
    // Pick needs at least one candidate.
    Require(!products.empty());
    // One place for each table slot, zeros included, so that the reply can be read by material
    // index.
    std::vector<int> gains(call.tables.m_MIT.SlotCount(), 0);
    int rubies = 0;
    for (int i = 0; i < count; ++i) {
        // Every ore gives exactly one material, and rubies come on top: 10 ores make 10 materials,
        // whatever the ruby rolls say.
        ++gains[call.random.Pick(products)];
        // Range leaves out its upper end, so the + 1 lets the highest ruby count come up.
        if (call.Chance(kRefineRubyPercent)) rubies += call.random.Range(kLeastRefineRubies, kMostRefineRubies + 1);
    }
    // Gains are summed first, so each material is credited once however often it was drawn.
    for (size_t place = 0; place < gains.size(); ++place) {
        if (gains[place] > 0) materials.Add(static_cast<int>(place), gains[place]);
    }
    call.account.Grant(Currency::Ruby, rubies);
    return Row("", count, gains, rubies, call.account.Rubies(), call.account.Gold());
}

// Ore is not among these kinds; it leaves the stock through Refining.
bool IsForSale(const MaterialItemTable& item) {
    return item.m_ItemType == MaterialItemTable::kMaterial || item.m_ItemType == MaterialItemTable::kSeed ||
           item.m_ItemType == MaterialItemTable::kRunePiece;
}

Reply SellMaterial(Call& call) {
    const MaterialItemTable& item = Found(call.tables.Find_MIT_Table(call.Int("MITIndex")));
    Require(IsForSale(item));
    Counts& materials = call.account.m_Belongings.m_Materials;
    const int count = static_cast<int>(CountOf(call, "sellcnt", materials[item.m_iIndex]));
    // The price of one piece depends on its grade alone, so 5 pieces bring five times the price of
    // one.
    const std::int64_t gold = count * MaterialUnitPrice(item.m_Grade);
    materials.Take(item.m_iIndex, count);
    call.account.Grant(Currency::Gold, gold);
    return Row("", materials[item.m_iIndex], count, call.account.Gold(), gold);
}

Reply SellSummonStone(Call& call) {
    const SummonStoneTable& stone = Found(call.tables.Find_SUT_Table(call.Int("SummonStoneIndex")));
    Counts& stones = call.account.m_Belongings.m_SummonStones;
    const int count = static_cast<int>(CountOf(call, "sellcnt", stones[stone.m_iIndex]));
    // A stone is priced by its index, where a material is priced by its grade.
    const std::int64_t gold = count * SummonStoneSellPrice(stone.m_iIndex);
    stones.Take(stone.m_iIndex, count);
    call.account.Grant(Currency::Gold, gold);
    return Row("", call.account.Gold(), stones, stone.m_iIndex, count, gold);
}

}  // namespace

void AddMaterialCommands(Commands& commands) {
    CommandTable& game = commands.m_Game;
    game["refining"] = Refining;
    game["sellmaterial"] = SellMaterial;
    game["sellsummonstone"] = SellSummonStone;
}

}  // namespace crownlane::server
