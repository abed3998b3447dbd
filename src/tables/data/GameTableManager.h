#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "tables/data/HeroRecords.h"
#include "tables/data/ItemRecords.h"
#include "tables/data/ReserveRecords.h"
#include "tables/data/StageRecords.h"
#include "tables/data/StoryRecords.h"
#include "tables/data/Table.h"

namespace crownlane {

class GameTableFile;
class Random;

/// Owns every game table. Records stay where they are for its whole life, so others keep plain pointers to them.
/// A lookup gives the first record that matches, or null; a table that is not loaded yet is empty.
class GameTableManager {
public:
    /// Loads the tables needed before login (SDT, SKT, LVT, FAT, LVB) from `<contentFolder>/GameTable`.
    /// Like every loader it throws `TableError` when the packaged data is faulty.
    explicit GameTableManager(std::filesystem::path contentFolder);
    GameTableManager(const GameTableManager&) = delete;
    GameTableManager& operator=(const GameTableManager&) = delete;
    ~GameTableManager();

    /// Loads the other tables, once: a later call does nothing. Stage names and lobby chatter keep this `language`.
    void LoadGameTable(int language, Random& random);
    /// For those who show no text, such as the server.
    void LoadGameTable();

    // By key.
    CharTable* Find_CHT_Table(int index) const { return m_CHT.Find(index); }
    CharLevelTable* Find_LVT_Table(int level) const { return m_LVT.Find(level); }
    BuffTable* Find_BUF_Table(int index) const { return m_BUF.Find(index); }
    MaterialItemTable* Find_MIT_Table(int index) const { return m_MIT.Find(index); }
    MaterialMixTable* Find_MIX_Table(int index) const { return m_MIX.Find(index); }
    SummonStoneTable* Find_SUT_Table(int index) const { return m_SUT.Find(index); }
    PetTable* Find_PET_Table(int index) const { return m_PET.Find(index); }
    PetLevelTable* Find_PLT_Table(int level) const { return m_PLT.Find(level); }
    PrincessSkillTable* Find_PST_Table(int index) const { return m_PST.Find(index); }
    StageStateTable* Find_SST_Table(int floor) const { return m_SST.Find(floor); }
    WorldMapTable* Find_WMT_Table(int index) const { return m_WMT.Find(index); }
    MonsterGroupTable* Find_MGT_Table(int index) const { return m_MGT.Find(index); }
    TestTowerTable* Find_TST_Table(int floor) const { return m_TST.Find(floor); }
    WorldBossTable* Find_WBT_Table(int index) const { return m_WBT.Find(index); }
    GuildBossTable* Find_GBT_Table(int index) const { return m_GBT.Find(index); }
    AzitTable* Find_AZT_Table(int index) const { return m_AZT.Find(index); }
    PrivateAzitTable* Find_PAZ_Table(int index) const { return m_PAZ.Find(index); }
    ServerBattleTable* Find_SBT_Table(int index) const { return m_SBT.Find(index); }
    Server5WinBattleTable* Find_SFB_Table(int index) const { return m_SFB.Find(index); }
    AchievementTable* Find_ACV_Table(int index) const { return m_ACV.Find(index); }
    FarmTable* Find_FAT_Table(int index) const { return m_FAT.Find(index); }
    TalkTable* Find_TKT_Table(int index) const { return m_TKT.Find(index); }
    DayQuestTable* Find_DQT_Table(int index) const { return m_DQT.Find(index); }
    GuildShopTable* Find_GST_Table(int index) const { return m_GST.Find(index); }
    ShopTable* Find_SHT_Table(int index) const { return m_SHT.Find(index); }
    RaidBossTable* Find_RBT_Table(int index) const { return m_RBT.Find(index); }
    StoryQuestTable* Find_SQT_Table(int index) const { return m_SQT.Find(index); }
    TutorialTable* Find_TTT_Table(int floor) const { return m_TTT.Find(floor); }
    WeaponTable* Find_WPT_Table(int index) const { return m_WPT.Find(index); }
    BossTable* Find_BST_Table(int index) const { return m_BST.Find(index); }

    // Whole tables, in file order.
    const Table<WorldBossTable>& WorldBosses() const { return m_WBT; }
    const Table<RaidBossTable>& RaidBosses() const { return m_RBT; }
    const Table<Server5WinBattleTable>& BoardCells() const { return m_SFB; }

    // By position in the table, which is how heroes and characters refer to these.
    SkillTable* Find_SKT_Table(int position) const { return m_SKT.At(position); }
    PassiveTable* Find_PSV_Table(int position) const { return m_PSV.At(position); }
    SpecialWeaponTable* Find_SWT_Table(int position) const { return m_SWT.At(position); }
    RuneTable* Find_RNT_Table(int position) const { return m_RNT.At(position); }

    /// The grade-7 kind whose grade-8 form is `index`.
    CharTable* Find_Default7Grade_CHT_Table(int index) const;
    SpecialWeaponTable* Find_NextEnchat_SWT_Table(int category, int enchant) const;
    WeaponEnchantPercentTable* Find_WEP_Table(int grade, int enchant) const;
    RuneTable* Find_RNT_Table_EffectIndex(RuneBuffArrayType effect) const;
    RuneTable* Find_NextEnchat_RNT_Table(RuneBuffArrayType effect, int grade, int enchant) const;
    RuneEnchantPercentTable* Find_REP_Table(int grade, int enchant) const;
    PetTable* Find_PET_Table_Category(int category, int level) const;
    FarmTable* Find_FAT_Table_by_MITIndex(int seedItem) const;
    SoundDataTable* Find_SDT_Table(std::string_view soundFileName) const;
    ObjTable* Find_OBJ_Table(std::string_view typeName, int subIndex) const;

    /// The `m_Armor_Pos` of a class's slot. The princess, the pet and Rovoduvad have one slot each.
    static int GetArmorPos(ArmyType armyType, int slot);
    /// The highest tier of a slot that a group owns.
    MaterialMixTable* Find_PartMaxMIX_Table(bool isAlly, int group, ArmyType armyType, int slot) const;
    /// The same for any owner.
    MaterialMixTable* FindBestPiece(ArmyType armyType, int slot,
                                    const std::function<bool(const MaterialMixTable&)>& owns) const;
    MaterialMixTable* Find_NextOrPreMIX_Table(ArmyType armyType, int slot, int arrayIndex) const;
    int Find_MIX_MaxDressArrayIndex() const;
    int Find_MIX_MaxRovoduvadArrayIndex() const;

    /// The gold it takes to raise a skill from one level to another.
    std::int64_t Get_SLU_NeedPrice(int curLevel, int targetLevel) const;
    WeaponTable* GetRandomItem_Grade(int minGrade, int maxGrade, Random& random) const;

    // The account's state from the login reply; see `ApplyTableStateString`.
    void LoadEliteDungeonEnterStateServerData(std::string_view text);
    void LoadEliteDungeonResetStateServerData(std::string_view text);
    void LoadCharCardStateServerData(std::string_view text);
    /// Overrides the runes' values from a list separated by "|".
    void LoadRuneValueServerData(std::string_view text);

    // Each reads one file, such as "GameTable/CHT". SST needs WMT; AZT, RBT, SBT and SFB need LVT.
    Table<MaterialItemTable> Load_MIT_CSVFile(std::string_view file) const;
    Table<MaterialMixTable> Load_MIX_CSVFile(std::string_view file) const;
    Table<BuffTable> Load_BUF_CSVFile(std::string_view file) const;
    Table<StageStateTable> Load_SST_CSVFile(std::string_view file, int language) const;
    Table<ObjTable> Load_OBJ_CSVFile(std::string_view file) const;
    Table<WeaponTable> Load_WPT_CSVFile(std::string_view file) const;
    Table<AchievementTable> Load_ACV_CSVFile(std::string_view file) const;
    Table<BossTable> Load_BST_CSVFile(std::string_view file) const;
    Table<ShopTable> Load_SHT_CSVFile(std::string_view file) const;
    Table<CharTalkTable> Load_CTT_CSVFile(std::string_view file, int language, Random& random) const;
    Table<SoundDataTable> Load_SDT_CSVFile(std::string_view file) const;
    Table<TutorialTable> Load_TTT_CSVFile(std::string_view file) const;
    Table<CharTable> Load_CHT_CSVFile(std::string_view file) const;
    Table<WorldMapTable> Load_WMT_CSVFile(std::string_view file) const;
    Table<SummonStoneTable> Load_SUT_CSVFile(std::string_view file) const;
    Table<SkillTable> Load_SKT_CSVFile(std::string_view file) const;
    Table<MonsterGroupTable> Load_MGT_CSVFile(std::string_view file) const;
    Table<CharLevelTable> Load_LVT_CSVFile(std::string_view file) const;
    Table<PrincessSkillTable> Load_PST_CSVFile(std::string_view file) const;
    Table<AzitTable> Load_AZT_CSVFile(std::string_view file) const;
    Table<RaidBossTable> Load_RBT_CSVFile(std::string_view file) const;
    Table<StoryQuestTable> Load_SQT_CSVFile(std::string_view file) const;
    Table<FarmTable> Load_FAT_CSVFile(std::string_view file) const;
    Table<TalkTable> Load_TKT_CSVFile(std::string_view file) const;
    Table<DayRewardTable> Load_DRT_CSVFile(std::string_view file) const;
    Table<LevelBonusTable> Load_LVB_CSVFile(std::string_view file) const;
    Table<RuneTable> Load_RNT_CSVFile(std::string_view file) const;
    Table<SkillLevelUpTable> Load_SLU_CSVFile(std::string_view file) const;
    Table<SpecialWeaponTable> Load_SWT_CSVFile(std::string_view file) const;
    Table<ServerBattleTable> Load_SBT_CSVFile(std::string_view file) const;
    Table<Server5WinBattleTable> Load_SFB_CSVFile(std::string_view file) const;
    Table<PetTable> Load_PET_CSVFile(std::string_view file) const;
    Table<PetLevelTable> Load_PLT_CSVFile(std::string_view file) const;
    Table<PrivateAzitTable> Load_PAZ_CSVFile(std::string_view file) const;
    Table<RuneEnchantPercentTable> Load_REP_CSVFile(std::string_view file) const;
    Table<WeaponEnchantPercentTable> Load_WEP_CSVFile(std::string_view file) const;
    Table<DayQuestTable> Load_DQT_CSVFile(std::string_view file) const;
    Table<TestTowerTable> Load_TST_CSVFile(std::string_view file) const;
    Table<PassiveTable> Load_PSV_CSVFile(std::string_view file) const;
    Table<GuildBossTable> Load_GBT_CSVFile(std::string_view file) const;
    Table<GuildShopTable> Load_GST_CSVFile(std::string_view file) const;
    Table<WorldBossTable> Load_WBT_CSVFile(std::string_view file) const;

    /// Told of a fault that loading goes on after. Without a listener the fault is logged.
    std::function<void(std::string_view message)> m_OnTableWarning;

    Table<MaterialItemTable> m_MIT;
    Table<MaterialMixTable> m_MIX;
    Table<BuffTable> m_BUF;
    Table<StageStateTable> m_SST;
    Table<ObjTable> m_OBJ;
    Table<WeaponTable> m_WPT;
    Table<AchievementTable> m_ACV;
    Table<BossTable> m_BST;
    Table<ShopTable> m_SHT;
    Table<CharTalkTable> m_CTT;
    Table<SoundDataTable> m_SDT;
    Table<TutorialTable> m_TTT;
    Table<CharTable> m_CHT;
    Table<WorldMapTable> m_WMT;
    Table<SummonStoneTable> m_SUT;
    Table<SkillTable> m_SKT;
    Table<MonsterGroupTable> m_MGT;
    Table<CharLevelTable> m_LVT;
    Table<PrincessSkillTable> m_PST;
    Table<AzitTable> m_AZT;
    Table<RaidBossTable> m_RBT;
    Table<StoryQuestTable> m_SQT;
    Table<FarmTable> m_FAT;
    Table<TalkTable> m_TKT;
    Table<DayRewardTable> m_DRT;
    Table<LevelBonusTable> m_LVB;
    Table<RuneTable> m_RNT;
    Table<SkillLevelUpTable> m_SLU;
    Table<SpecialWeaponTable> m_SWT;
    Table<ServerBattleTable> m_SBT;
    Table<Server5WinBattleTable> m_SFB;
    Table<PetTable> m_PET;
    Table<PetLevelTable> m_PLT;
    Table<PrivateAzitTable> m_PAZ;
    Table<RuneEnchantPercentTable> m_REP;
    Table<WeaponEnchantPercentTable> m_WEP;
    Table<DayQuestTable> m_DQT;
    Table<TestTowerTable> m_TST;
    Table<PassiveTable> m_PSV;
    Table<GuildBossTable> m_GBT;
    Table<GuildShopTable> m_GST;
    Table<WorldBossTable> m_WBT;

private:
    GameTableFile Open(std::string_view file) const;

    std::filesystem::path m_ContentFolder;
    bool m_isGameTableLoaded = false;
};

}  // namespace crownlane
