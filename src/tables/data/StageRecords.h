#pragma once

#include "tables/data/TableTypes.h"

namespace crownlane {

inline constexpr int kRegionCount = 14;
inline constexpr int kAreaCount = 70;
inline constexpr int kStagesPerArea = 10;
/// The stages of an area, counted from 0, that end in its elder and in its boss.
inline constexpr int kElderStage = 4;
inline constexpr int kBossStage = 9;

// Floors outside the world map.
inline constexpr int kFirstDayDungeonFloor = 8000;
inline constexpr int kIntroTalkFloor = 9999;
inline constexpr int kIntroBattleFloor = 10000;
inline constexpr int kFirstLobbyTalkFloor = 10001;
inline constexpr int kFirstTutorialTalkFloor = 10002;

/// WMT: a region at one difficulty.
struct WorldMapTable {
    int m_Index = 0;
    LocalText m_Name;
    int m_EnterMinLevel = 0;
    int m_EnterMaxLevel = 0;
    int m_UseMGTIndex = 0;
    int m_UseMapIndex = 0;
    /// The hero whose card pieces the area's elite boss drops.
    int m_DropCardIndex = 0;

    // Per account.
    int m_TodayEliteDungeonEnterCnt = 0;
    int m_TodayEliteDungeonResetCnt = 0;
};

/// SST: a stage. Modes without a row of their own fill one in by hand to describe their battle.
struct StageStateTable {
    int m_Floor = 0;
    /// Material items; the battle rewrites the last two when the boss falls.
    std::array<int, 4> m_DropItemIndex{};
    int m_iMonsterLevel = 0;
    int m_UseMapIndex = 0;
    int m_iMGT_Index = 0;
    std::array<TalkScript, kTableLanguages> StageIntroTalk;
    std::array<TalkScript, kTableLanguages> StageEndTalk;

    // Worked out from the area, where there is one.
    int m_WMTCategory = 0;
    int m_MapSubIndex = 0;
    int m_DropSummonStoneGrade = 0;
    int m_NeedTicketCnt = 0;
    std::string m_StageName;
};

/// One wave of monsters.
struct MGTLine {
    bool m_isEndLine = false;
    std::vector<int> m_MonsterIndexes;
};

/// MGT: the waves of a battle.
struct MonsterGroupTable {
    int m_iIndex = 0;
    std::vector<MGTLine> m_MonsterLines;
    int m_ActiveLineCnt = 0;
    int m_MonsterCnt = 0;
};

/// TST: a floor of the test tower.
struct TestTowerTable {
    int m_iIndex = 0;
    int m_iRewardEnchantStone = 0;
    int m_iRewardGold = 0;
    int m_iRewardRuneStone = 0;
    int m_iMonsterLevel = 0;
    int m_iMGT_Index = 0;
    int m_iMapIndex = 0;
    int m_iCode = 0;
};

/// RBT: a friend raid's boss.
struct RaidBossTable {
    int m_Index = 0;
    int m_BossLevel = 0;
    int m_BossCHTIndex = 0;
    std::string m_BossImageFileName;
    LocalText m_BossName;
    int m_RewardGold = 0;
    int m_NeedCouponCnt = 0;
    int m_BossGrade = 0;

    /// Per account: 0 not fought today, 1 cleared, 2 failed.
    int m_isClear = 0;
};

/// Who holds a target that clans fight over, as the server last said.
struct ClanHolding {
    int m_OwnerClanIndex = 0;
    std::string m_OwnerClanName;
    int m_RegClanCnt = 0;
    std::string m_OldOwnerClanName;
};

/// Who holds a target that single players fight over, as the server last said.
struct UserHolding {
    int m_OwnerUserIndex = 0;
    std::string m_OwnerUserName;
    int m_RegUserCnt = 0;
    std::string m_OldOwnerUserName;
};

/// AZT: a clan hideout.
struct AzitTable : ClanHolding {
    int m_Index = 0;
    int m_AzitMonsterLevel = 0;
    int m_MITDropBonus = 0;
    int m_GoldDropBonus = 0;
    int m_ExpBonus = 0;
    LocalText m_Name;
    int m_MaxHP = 0;
    int m_RewardRubyCnt = 0;
};

/// SBT: a target of the cross-server clan battle.
struct ServerBattleTable : ClanHolding {
    int m_Index = 0;
    int m_AzitMonsterLevel = 0;
    LocalText m_Name;
    std::string m_ImageFileName;
    int m_MaxHP = 0;
    int m_RewardRubyCnt = 0;
    int m_RewardServerRubyCnt = 0;
    int m_OwnerServerIndex = -1;
};

/// PAZ: a private hideout.
struct PrivateAzitTable : UserHolding {
    int m_Index = 0;
    int m_AzitMonsterLevel = 0;
    std::int64_t m_MaxHP = 0;
    int m_RewardRuby = 0;
    int m_ImageIndex = 0;
    LocalText m_Name;
};

/// SFB: a cell of the 5-win board.
struct Server5WinBattleTable : UserHolding {
    int m_Index = 0;
    int m_MaxHP = 0;
    int m_OwnerServerIndex = -1;
};

/// GBT: a clan boss.
struct GuildBossTable {
    int m_Index = 0;
    int m_TryRewardMedalCnt = 0;
    int m_ClearRewardMedalCnt = 0;
    std::int64_t m_MaxHP = 0;
    LocalText m_Name;
};

/// WBT: a world boss.
struct WorldBossTable {
    int m_Index = 0;
    int m_RewardJewel = 0;
    std::int64_t m_MaxHP = 0;
    int m_BossIndex = 0;
};

}  // namespace crownlane
