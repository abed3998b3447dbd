#include "server/core/Commands.h"
#include "server/items/ItemCalls.h"
#include "tables/data/ItemRules.h"
#include "tables/data/LevelRules.h"

namespace crownlane::server {
namespace {

int CategoryOf(const Call& call) { return call.Int("PetCategoryIndex", 0, kPetCategories - 1); }

/// Buys a category at the price of its table, once the pet experience reaches its level.
Reply UnlockPet(Call& call) {
    const int category = CategoryOf(call);
    Belongings& owned = call.account.m_Belongings;
    Require(owned.m_PetLevels[category] == 0);
    const PetTable& first = Found(call.tables.Find_PET_Table_Category(category, 1));
    const PetLevelTable* level = PetLevelRecordAt(call.tables, owned.m_PetExp);
    Require(level && level->m_iLevel >= first.m_NeedLevel);
    call.account.Pay(Currency::Ruby, first.m_NeedRuby);
    owned.m_PetLevels.Set(category, 1);
    return Row("", category, call.account.Rubies());
}

/// Tries the next level of an owned category; a failure costs the same.
Reply EnchantPet(Call& call) {
    const int category = CategoryOf(call);
    Counts& levels = call.account.m_Belongings.m_PetLevels;
    const int level = levels[category];
    Require(level >= 1 && level < kPetMaxLevel);
    const PetTable& best = Found(call.tables.Find_PET_Table_Category(category, level));
    Found(call.tables.Find_PET_Table_Category(category, level + 1));
    call.account.Pay(Currency::Ruby, kPetEnchantRubies);
    const bool success = call.random.Range(0, best.TempValue[1] + 1) == 0;
    if (success) levels.Set(category, level + 1);
    return Row("", category, call.account.Rubies(), success ? 1 : 0, levels[category]);
}

/// Feeds owned runes to the pets; grade and price come from the rune's record.
Reply AddPetExp(Call& call) {
    const RuneTable& rune = Found(call.tables.Find_RNT_Table(call.Int("RuneIndex")));
    Belongings& owned = call.account.m_Belongings;
    const int count = static_cast<int>(CountOf(call, "extractcnt", owned.m_Runes[rune.m_iIndex]));
    call.account.Pay(Currency::Gold, PetFeedGold(rune.RuneGrade, count));
    owned.m_Runes.Take(rune.m_iIndex, count);
    owned.m_PetExp += PetExpPerRune(rune.RuneGrade) * static_cast<float>(count);
    return Row("", rune.m_iIndex, owned.m_Runes[rune.m_iIndex], call.account.Gold(), owned.m_PetExp);
}

}  // namespace

void AddPetCommands(Commands& commands) {
    CommandTable& game = commands.m_Game;
    game["unlockpet"] = UnlockPet;
    game["enchantpet"] = EnchantPet;
    game["addpetexp"] = AddPetExp;
}

}  // namespace crownlane::server
