#pragma once

#include "tables/data/TableEnums.h"
#include "tables/data/TableTypes.h"

namespace crownlane {

/// MIT: a material, a seed or a potion.
struct MaterialItemTable {
    static constexpr int kMaterial = 0;
    static constexpr int kSeed = 1;
    static constexpr int kOre = 2;
    static constexpr int kRunePiece = 108;

    int m_iIndex = 0;
    int m_Grade = 0;
    /// Material 0, seed 1, ore to refine 2, potions 20 to 24, the rune piece 108.
    int m_ItemType = 0;
    LocalText m_ItemName;
    std::string m_ItemImageFileName;
    LocalText m_Explain;

    // Per account.
    int m_CurCnt = 0;
    int m_RefineCurCnt = 0;
    double m_BuffStarTime = 0;

    // Set by lists that show other things in an item's cell.
    std::int64_t m_SortPoint = 0;
    std::string m_FaceSpriteName;
    int RuneGrade = 0;
};

/// MIX: the recipe of a piece of equipment, a dress or a Rovoduvad costume.
struct MaterialMixTable {
    static constexpr int kMedals = 1;
    static constexpr int kSummonStones = 2;
    static constexpr int kMPPotions = 3;
    static constexpr int kEquipment = 4;
    static constexpr int kDress = 5;
    static constexpr int kRovoduvadCostume = 6;
    static constexpr int kMaxNeededItems = 8;
    /// In `m_isHave` the enemy groups follow the ally groups.
    static constexpr int kGroupsPerSide = 4;

    struct BuffInfo {
        /// A `BuffArrayType`.
        int m_BuffIndex = 0;
        float m_EffectValue = 0;

        bool operator==(const BuffInfo&) const = default;
    };

    int m_iIndex = 0;
    int m_iResultType = 0;
    /// For a dress or a costume, the character that wears it.
    int m_iResultTypeArryIndex = 0;
    std::vector<int> m_NeedItemsIndex;
    std::vector<int> m_NeedItemsCnt;
    std::int64_t m_NeedGold = 0;
    /// See `GameTableManager::GetArmorPos`.
    int m_Armor_Pos = 0;
    /// The tier within the slot.
    int m_ArrayIndex = 0;
    std::vector<int> m_PrincessSkillList = std::vector<int>(4);
    std::vector<BuffInfo> m_BuffInfo;
    int m_Grade = 0;
    LocalText m_ItemName;
    /// A sprite, or the model of a dress or a costume.
    std::string m_ItemImageFileName;
    LocalText m_ItemExplain;

    /// Medals, summon stones and MP potions are made by the count in the making room; the rest is owned once.
    bool IsGoods() const { return m_iResultType >= kMedals && m_iResultType <= kMPPotions; }

    // Per account.
    std::array<bool, 2 * kGroupsPerSide> m_isHave{};
    int m_iSortValue = 0;
};

/// SHT: something the shop sells.
struct ShopTable {
    int index = 0;
    int Category = 0;
    LocalText itemname;
    /// Gold 1, rubies 2, medals 4.
    int needpricetype = 0;
    int needprice = 0;
    int gettype = 0;
    int getvalue = 0;
    /// Names the product to the server.
    std::string googlecode;
    std::string ShopImageName;
    /// The floor a player must have cleared to see it.
    int m_UnlockStageIndex = 0;
};

/// GST: something the clan shop sells.
using GuildShopTable = ShopTable;

/// SUT: a summon stone.
struct SummonStoneTable {
    int m_iIndex = 0;
    LocalText m_Name;
    LocalText m_Exp;
    int m_SummonTimeSecond = 0;

    // Per account.
    int m_CurCnt = 0;
};

/// FAT: what grows from a seed.
struct FarmTable {
    int m_Index = 0;
    int PlantNeedMin = 0;
    int seedGrade = 0;
    int MITIndex = 0;
    std::array<std::string, 4> StepImages;
    LocalText PlantName;
};

/// DQT: a daily quest.
struct DayQuestTable {
    int m_iIndex = 0;
    int m_iRewardType = 0;
    int m_iRewardCnt = 0;
    int m_iRequestCnt = 0;
    bool m_isUse = false;
    std::string m_iIconImageFileName;
    LocalText m_QuestName;

    // Per account.
    int m_CurState = 0;
    int m_CurGetState = 0;
};

/// ACV: an achievement, rewarded again at every `NeedCnts`.
struct AchievementTable {
    int index = 0;
    int NeedCnts = 0;
    int RewardGoldCnts = 0;
    LocalText AchievementTitle;

    // Per account.
    int m_CurCnt = 0;
    int m_CurGetRewardCnt = 0;
};

/// DRT: one day of the login reward cycle.
struct DayRewardTable {
    int m_Index = 0;
    /// Gold 0, rubies 1.
    int RewardType = 0;
    int RewardCnt = 0;
};

/// LVB: a reward for reaching a player level.
struct LevelBonusTable {
    int m_Index = 0;
    int m_Level = 0;
    /// Rubies 0; 1 to 3 are heroes.
    int RewardType = 0;
    int RewardCnt = 0;

    // Per account.
    bool m_AlreadyGet = false;
    bool m_isGetAble = false;
};

}  // namespace crownlane
