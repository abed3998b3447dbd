// The columns of the tables of items, shops and rewards.

#include "base/Log.h"
#include "tables/data/GameTableFile.h"
#include "tables/data/GameTableManager.h"
#include "tables/data/TableCells.h"

namespace crownlane {
namespace {

// Shared by the warning handler and the log, so that both report the same text.
constexpr std::string_view kRecipeWarning = "MIX table error";

// The two lists are parallel: the count at position i belongs to the item at position i. Three
// items with two counts fail, and so do nine with nine, since eight is the limit. Two empty lists
// pass.
bool HasSoundNeeds(const MaterialMixTable& recipe) {
    return recipe.m_NeedItemsIndex.size() <= MaterialMixTable::kMaxNeededItems &&
           recipe.m_NeedItemsIndex.size() == recipe.m_NeedItemsCnt.size();
}

/// The cells that both shops start with.
void ReadOffer(TableRow& row, ShopTable& product) {
    // Leaves the row at the ninth cell, from where each shop's loader reads on. It accepts both
    // kinds of product because GuildShopTable is an alias of ShopTable.
    row.Read(product.index, product.Category, product.itemname, product.needpricetype, product.needprice,
             product.gettype, product.getvalue, product.googlecode);
}

}  // namespace

Table<MaterialItemTable> GameTableManager::Load_MIT_CSVFile(std::string_view file) const {
    return Open(file).ReadTable(&MaterialItemTable::m_iIndex, [](TableRow& row, MaterialItemTable& item) {
        // The counts, the potion's start time and the fields set by lists are no columns; they
        // keep their defaults until other code fills them.
        row.Read(item.m_iIndex, item.m_Grade, item.m_ItemType, item.m_ItemName, item.m_ItemImageFileName,
                 item.m_Explain);
    });
}

Table<MaterialMixTable> GameTableManager::Load_MIX_CSVFile(std::string_view file) const {
    // The capture is there for m_OnTableWarning, a member of the manager; the other readers in
    // this file work from the row alone.
    return Open(file).ReadTable(&MaterialMixTable::m_iIndex, [&](TableRow& row, MaterialMixTable& recipe) {
        row.Read(recipe.m_iIndex, recipe.m_iResultType, recipe.m_iResultTypeArryIndex, recipe.m_NeedItemsIndex,
                 recipe.m_NeedItemsCnt, recipe.m_NeedGold, recipe.m_Armor_Pos, recipe.m_ArrayIndex,
                 recipe.m_PrincessSkillList);
        // The buffs are a list of structs in one cell, so LoadBuffEffect parses them. The call
        // splits the Read in two because cells are taken in order, and this one lies between the
        // princess skills and the grade.
        recipe.m_BuffInfo = row.Next(LoadBuffEffect, "a list of buffs");
        row.Read(recipe.m_Grade, recipe.m_ItemName, recipe.m_ItemImageFileName, recipe.m_ItemExplain);
        // Checked once the row is complete. Uneven lists lead to a warning and not to row.Fail, so
        // code that walks both lists must not take equal lengths for granted.
        if (HasSoundNeeds(recipe)) return;
        // A handler that is set replaces the log entry. It receives the bare text, while the log
        // also names the recipe.
        if (m_OnTableWarning) return m_OnTableWarning(kRecipeWarning);
        LogError("{0} in recipe {1}", kRecipeWarning, recipe.m_iIndex);
    });
}

Table<ShopTable> GameTableManager::Load_SHT_CSVFile(std::string_view file) const {
    return Open(file).ReadTable(&ShopTable::index, [](TableRow& row, ShopTable& product) {
        ReadOffer(row, product);
        // Here SHT differs from GST: it has one more cell before the image name, which is passed
        // over.
        row.Read(kUnusedCell, product.ShopImageName, product.m_UnlockStageIndex);
    });
}

Table<GuildShopTable> GameTableManager::Load_GST_CSVFile(std::string_view file) const {
    return Open(file).ReadTable(&GuildShopTable::index, [](TableRow& row, GuildShopTable& product) {
        ReadOffer(row, product);
        row.Read(product.ShopImageName, product.m_UnlockStageIndex);
    });
}

Table<SummonStoneTable> GameTableManager::Load_SUT_CSVFile(std::string_view file) const {
    return Open(file).ReadTable(&SummonStoneTable::m_iIndex, [](TableRow& row, SummonStoneTable& stone) {
        row.Read(stone.m_iIndex, stone.m_Name, stone.m_Exp, stone.m_SummonTimeSecond);
    });
}

Table<FarmTable> GameTableManager::Load_FAT_CSVFile(std::string_view file) const {
    return Open(file).ReadTable(&FarmTable::m_Index, [](TableRow& row, FarmTable& plant) {
        row.Read(plant.m_Index, plant.PlantNeedMin, plant.seedGrade, plant.MITIndex, plant.StepImages, plant.PlantName);
    });
}

Table<DayQuestTable> GameTableManager::Load_DQT_CSVFile(std::string_view file) const {
    return Open(file).ReadTable(&DayQuestTable::m_iIndex, [](TableRow& row, DayQuestTable& quest) {
        // m_CurState and m_CurGetState hold a player's progress and are not in the file.
        row.Read(quest.m_iIndex, quest.m_iRewardType, quest.m_iRewardCnt, quest.m_iRequestCnt, quest.m_isUse,
                 quest.m_iIconImageFileName, quest.m_QuestName);
    });
}

Table<AchievementTable> GameTableManager::Load_ACV_CSVFile(std::string_view file) const {
    return Open(file).ReadTable(&AchievementTable::index, [](TableRow& row, AchievementTable& achievement) {
        row.Read(achievement.index, achievement.NeedCnts, achievement.RewardGoldCnts, achievement.AchievementTitle);
    });
}

Table<DayRewardTable> GameTableManager::Load_DRT_CSVFile(std::string_view file) const {
    return Open(file).ReadTable(&DayRewardTable::m_Index, [](TableRow& row, DayRewardTable& day) {
        row.Read(day.m_Index, day.RewardType, day.RewardCnt);
    });
}

Table<LevelBonusTable> GameTableManager::Load_LVB_CSVFile(std::string_view file) const {
    return Open(file).ReadTable(&LevelBonusTable::m_Index, [](TableRow& row, LevelBonusTable& bonus) {
        // The reward codes are not those of DRT: 0 means rubies here but gold there, so the two
        // RewardType fields cannot share one lookup.
        row.Read(bonus.m_Index, bonus.m_Level, bonus.RewardType, bonus.RewardCnt);
    });
}

}  // namespace crownlane
