// The columns of the tables of stages and battle modes, and the fields worked out from them.

#include <algorithm>

#include "base/Format.h"
#include "base/Numbers.h"
#include "tables/data/GameTableFile.h"
#include "tables/data/GameTableManager.h"
#include "tables/data/LevelRules.h"
#include "tables/data/StageRules.h"

namespace crownlane {
namespace {

// The last area ends at this level, and no area may begin above it.
constexpr int kLastAreaMaxLevel = 310;
// Counted from 0: the index comes first, then a name for each language, then the entry level. It
// serves the error message alone.
constexpr int kEntryLevelCell = 1 + kTableLanguages;
// In a stage's row this value means that the area supplies the map, monster group or monster
// level.
constexpr int kFromArea = -1;
constexpr int kMaxWaves = 5;

// Each word covers 14 * 10 = 140 floors: 139 is still Easy, 140 is Normal, and 560 upwards is
// HellChosun. The clamp keeps a floor outside the five ranges, such as 10000, inside the array.
std::string_view DifficultyWord(int floor) {
    constexpr std::array kWords{"Easy", "Normal", "Hard", "Hell", "HellChosun"};
    return kWords[std::clamp<int>(floor / (kRegionCount * kStagesPerArea), 0, kWords.size() - 1)];
}

// Fills in what a stage takes from its area. The order matters: the place within the area picks
// the monster group and level, and the level in turn sets the summon stone and the ticket count.
void PlaceInArea(StageStateTable& stage, const WorldMapTable& area, int language) {
    stage.m_MapSubIndex = stage.m_Floor % kStagesPerArea;
    if (stage.m_UseMapIndex == kFromArea) stage.m_UseMapIndex = area.m_UseMapIndex;
    if (stage.m_iMGT_Index == kFromArea) stage.m_iMGT_Index = area.m_UseMGTIndex;
    // A group that no table would hold still must not overflow into another.
    if (stage.m_MapSubIndex == kElderStage) stage.m_iMGT_Index = ToInt(area.m_UseMGTIndex + 1.0 * kRegionCount);
    // The elder and boss stages take their group from the area even if the row names its own. An
    // area with group 3 sends its elder stage to 3 + 14 = 17 and its boss stage to 3 + 28 = 31.
    if (stage.m_MapSubIndex == kBossStage) stage.m_iMGT_Index = ToInt(area.m_UseMGTIndex + 2.0 * kRegionCount);
    if (stage.m_iMonsterLevel == kFromArea) {
        // Spreads the area's levels evenly over its ten stages. Levels 1 to 25 give 2.5 per stage,
        // so the fifth stage, with sub-index 4, has monsters of level 1 + 10 = 11.
        const float levelsPerStage =
            static_cast<float>(area.m_EnterMaxLevel - area.m_EnterMinLevel + 1) / kStagesPerArea;
        stage.m_iMonsterLevel = area.m_EnterMinLevel + ToInt(levelsPerStage * static_cast<float>(stage.m_MapSubIndex));
    }
    // Needs the final monster level, so it must stay below the block that replaces -1. Level 37
    // gives stone grade 3 and costs 4 tickets; the stone's grade stops at 4, while the tickets go
    // on rising.
    stage.m_DropSummonStoneGrade = SummonStoneOfLevel(stage.m_iMonsterLevel);
    stage.m_NeedTicketCnt = stage.m_iMonsterLevel / kLevelsPerGrade + 1;
    // The name counts stages from 1: floor 23 ends in "Easy-4".
    stage.m_StageName =
        Format("{0} {1}-{2}", area.m_Name[language], DifficultyWord(stage.m_Floor), stage.m_MapSubIndex + 1);
}

/// An empty cell after the first ends the group.
void ReadWaves(TableRow& row, MonsterGroupTable& group) {
    // The first wave is kept even when its cell is empty, so the group has at least one line and
    // the call to back() below is valid.
    for (int wave = 0; wave < kMaxWaves; ++wave) {
        MGTLine line;
        row.Read(line.m_MonsterIndexes);
        if (wave > 0 && line.m_MonsterIndexes.empty()) break;
        // Count before the move, which leaves the line's list in an unspecified state.
        group.m_MonsterCnt += static_cast<int>(line.m_MonsterIndexes.size());
        group.m_MonsterLines.push_back(std::move(line));
    }
    group.m_MonsterLines.back().m_isEndLine = true;
    group.m_ActiveLineCnt = static_cast<int>(group.m_MonsterLines.size());
}

// Relies on Fail not returning, since the record is dereferenced right after it. The error thus
// names the row that asked for the missing level.
const CharLevelTable& NeededLevel(const TableRow& row, const Table<CharLevelTable>& levels, int level) {
    const CharLevelTable* record = levels.Find(level);
    if (!record) row.Fail(Format("LVT has no level {0}", level));
    return *record;
}

// Multiplies in double, so that a large product reaches the range check instead of overflowing an
// int on the way. A level 80 target with multiple 60 and 1,000 experience to the next level gets
// 20 * 1,000 * 80 * 60 = 96,000,000.
int SiegeHitPoints(const TableRow& row, const Table<CharLevelTable>& levels, int level, int multiple) {
    const double hitPoints = 20.0 * NeededLevel(row, levels, level).m_iNextLevelNeedExp * level * multiple;
    if (hitPoints > INT32_MAX) row.Fail(Format("{0:N0} hit points do not fit in 32 bits", hitPoints));
    return ToInt(hitPoints);
}

// The cases match exact levels: 74 gives 30, 75 gives 50, and a level between or above the cases,
// such as 78 or 95, gives 1.
int HideoutMultiple(int level) {
    switch (level) {
        case 90: return 80;
        case 85: return 70;
        case 80: return 60;
        case 75: return 50;
        default: return level < 75 ? 30 : 1;
    }
}

// The defaults serve a target outside the ranked three: plain hit points and no rubies.
struct ServerBattleRank {
    int m_Multiple = 1;
    int m_Rubies = 0;
    int m_ServerRubies = 0;
};

ServerBattleRank RankOfTarget(int index) {
    constexpr std::array<ServerBattleRank, 3> kRanks{{{100, 3000, 40}, {150, 6000, 60}, {200, 9000, 100}}};
    return InRange(index, kRanks) ? kRanks[index] : ServerBattleRank{};
}

}  // namespace

// Works in two passes, because an area's highest level is known once the next area's entry level
// has been read. Stages look their area up through the manager, so this table has to be in place
// before theirs is loaded.
Table<WorldMapTable> GameTableManager::Load_WMT_CSVFile(std::string_view file) const {
    auto areas = Open(file).ReadTable(&WorldMapTable::m_Index, [](TableRow& row, WorldMapTable& area) {
        row.Read(area.m_Index, area.m_Name, area.m_EnterMinLevel, kUnusedCell, kUnusedCell, area.m_UseMGTIndex,
                 area.m_UseMapIndex, area.m_DropCardIndex);
    });
    // Each area's levels end where the next one's begin, so a stage's level stays within the levels there are.
    WorldMapTable* previous = nullptr;
    for (int position = 0; position < areas.SlotCount(); ++position) {
        WorldMapTable* area = areas.At(position);
        // A gap in the indexes shows up as an empty slot and stops the load.
        if (!area) throw TableError(Format("{0}, row {1}, cell 0: the row holds no area", file, position + 1));
        // Entry levels must rise strictly, or the area before would end below its own start.
        // Entries 1, 6 and 11 give the ranges 1 to 5, 6 to 10 and 11 to 310.
        const int lowest = previous ? previous->m_EnterMinLevel + 1 : 1;
        if (area->m_EnterMinLevel < lowest || area->m_EnterMinLevel > kLastAreaMaxLevel) {
            throw TableError(Format("{0}, row {1}, cell {2}: the entry level {3} is not from {4} to {5}", file,
                                    position + 1, kEntryLevelCell, area->m_EnterMinLevel, lowest, kLastAreaMaxLevel));
        }
        if (previous) previous->m_EnterMaxLevel = area->m_EnterMinLevel - 1;
        // Provisional for all but the last area: the next turn of the loop lowers it.
        area->m_EnterMaxLevel = kLastAreaMaxLevel;
        previous = area;
    }
    return areas;
}

Table<StageStateTable> GameTableManager::Load_SST_CSVFile(std::string_view file, int language) const {
    return Open(file).ReadTable(&StageStateTable::m_Floor, [&](TableRow& row, StageStateTable& stage) {
        row.Read(stage.m_Floor, kUnusedCell, stage.m_DropItemIndex[0], stage.m_DropItemIndex[1],
                 stage.m_DropItemIndex[2], stage.m_iMonsterLevel, stage.m_UseMapIndex, stage.m_iMGT_Index,
                 stage.StageIntroTalk, stage.StageEndTalk);
        stage.m_WMTCategory = stage.m_Floor / kStagesPerArea;
        // A floor without an area keeps its cells as read, including any -1, and is left with an
        // empty name and a ticket count of 0.
        if (const WorldMapTable* area = Find_WMT_Table(stage.m_WMTCategory)) PlaceInArea(stage, *area, language);
    });
}

Table<MonsterGroupTable> GameTableManager::Load_MGT_CSVFile(std::string_view file) const {
    return Open(file).ReadTable(&MonsterGroupTable::m_iIndex, [](TableRow& row, MonsterGroupTable& group) {
        // Cells are taken from left to right, so this must consume the two leading cells before
        // ReadWaves starts on the waves.
        row.Read(group.m_iIndex, kUnusedCell);
        ReadWaves(row, group);
    });
}

Table<TestTowerTable> GameTableManager::Load_TST_CSVFile(std::string_view file) const {
    return Open(file).ReadTable(&TestTowerTable::m_iIndex, [](TableRow& row, TestTowerTable& floor) {
        row.Read(floor.m_iIndex, floor.m_iRewardEnchantStone, floor.m_iRewardGold, floor.m_iRewardRuneStone,
                 floor.m_iMonsterLevel, floor.m_iMGT_Index, floor.m_iMapIndex, floor.m_iCode);
    });
}

Table<RaidBossTable> GameTableManager::Load_RBT_CSVFile(std::string_view file) const {
    return Open(file).ReadTable(&RaidBossTable::m_Index, [&](TableRow& row, RaidBossTable& boss) {
        row.Read(boss.m_Index, boss.m_BossLevel);
        // The level must have been read by now, and m_LVT must already be loaded. A level that
        // starts at 90,000 experience pays 30,000 gold.
        boss.m_RewardGold = ToInt(static_cast<float>(NeededLevel(row, m_LVT, boss.m_BossLevel).m_iMinExp) / 3);
        // Index 4 needs 4 * 2 + 2 = 10 coupons.
        boss.m_NeedCouponCnt = ToInt(boss.m_Index * 2.0 + 2);
        boss.m_BossGrade = boss.m_BossLevel / kLevelsPerGrade;
        row.Read(kUnusedCell, boss.m_BossCHTIndex, boss.m_BossImageFileName, boss.m_BossName);
    });
}

Table<AzitTable> GameTableManager::Load_AZT_CSVFile(std::string_view file) const {
    return Open(file).ReadTable(&AzitTable::m_Index, [&](TableRow& row, AzitTable& hideout) {
        row.Read(hideout.m_Index, hideout.m_AzitMonsterLevel);
        const int level = hideout.m_AzitMonsterLevel;
        // Uses m_LVT, so the hero levels must be loaded first; the same holds for the other tables
        // that call SiegeHitPoints.
        hideout.m_MaxHP = SiegeHitPoints(row, m_LVT, level, HideoutMultiple(level));
        constexpr int kGrandestHideout = 6;
        // Index 2 pays 2 * 300 + 300 = 900 rubies; index 6 leaves the formula, which would give
        // 2,100.
        hideout.m_RewardRubyCnt = hideout.m_Index == kGrandestHideout ? 9000 : ToInt(hideout.m_Index * 300.0 + 300);
        row.Read(hideout.m_MITDropBonus, hideout.m_GoldDropBonus, hideout.m_ExpBonus, hideout.m_Name);
    });
}

Table<ServerBattleTable> GameTableManager::Load_SBT_CSVFile(std::string_view file) const {
    return Open(file).ReadTable(&ServerBattleTable::m_Index, [&](TableRow& row, ServerBattleTable& target) {
        row.Read(target.m_Index, target.m_AzitMonsterLevel);
        const ServerBattleRank rank = RankOfTarget(target.m_Index);
        // The multiple depends on the target's index, not on its level as for clan hideouts.
        target.m_MaxHP = SiegeHitPoints(row, m_LVT, target.m_AzitMonsterLevel, rank.m_Multiple);
        target.m_RewardRubyCnt = rank.m_Rubies;
        target.m_RewardServerRubyCnt = rank.m_ServerRubies;
        row.Read(target.m_Name, target.m_ImageFileName);
    });
}

Table<PrivateAzitTable> GameTableManager::Load_PAZ_CSVFile(std::string_view file) const {
    return Open(file).ReadTable(&PrivateAzitTable::m_Index, [](TableRow& row, PrivateAzitTable& hideout) {
        // Hit points come straight from the row into a 64-bit field, so neither the level table
        // nor the 32-bit limit applies.
        row.Read(hideout.m_Index, hideout.m_AzitMonsterLevel, hideout.m_MaxHP, hideout.m_RewardRuby, kUnusedCell,
                 hideout.m_ImageIndex, hideout.m_Name);
    });
}

Table<Server5WinBattleTable> GameTableManager::Load_SFB_CSVFile(std::string_view file) const {
    return Open(file).ReadTable(&Server5WinBattleTable::m_Index, [&](TableRow& row, Server5WinBattleTable& cell) {
        row.Read(cell.m_Index);
        // All cells share one value, 200,000 times the experience that level 100 needs for the
        // next. It fits in 32 bits up to a need of 10,737.
        cell.m_MaxHP = SiegeHitPoints(row, m_LVT, /*level=*/100, /*multiple=*/100);
    });
}

Table<GuildBossTable> GameTableManager::Load_GBT_CSVFile(std::string_view file) const {
    return Open(file).ReadTable(&GuildBossTable::m_Index, [](TableRow& row, GuildBossTable& boss) {
        row.Read(boss.m_Index, boss.m_TryRewardMedalCnt, boss.m_ClearRewardMedalCnt);
        // Takes the fourth cell, so it has to stay between the two reads.
        boss.m_MaxHP = row.NextRoundedLong();
        row.Read(boss.m_Name);
    });
}

Table<WorldBossTable> GameTableManager::Load_WBT_CSVFile(std::string_view file) const {
    return Open(file).ReadTable(&WorldBossTable::m_Index, [](TableRow& row, WorldBossTable& boss) {
        row.Read(boss.m_Index, boss.m_RewardJewel, boss.m_MaxHP, boss.m_BossIndex);
    });
}

Table<BossTable> GameTableManager::Load_BST_CSVFile(std::string_view file) const {
    return Open(file).ReadTable(&BossTable::Bossindex,
                                [](TableRow& row, BossTable& boss) { row.Read(boss.Bossindex); });
}

Table<ObjTable> GameTableManager::Load_OBJ_CSVFile(std::string_view file) const {
    // Passes no key member, unlike the other tables here.
    return Open(file).ReadTable<ObjTable>(
        nullptr, [](TableRow& row, ObjTable& object) { row.Read(object.m_ObjTypeName, object.m_SubIndex); });
}

}  // namespace crownlane
