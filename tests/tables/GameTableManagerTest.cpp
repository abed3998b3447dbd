/*
 * Runs the table loaders on rows that the tests write into a temporary folder, and checks the
 * records, the errors and the lookups built on them. A loader hands its table back, so a test must
 * assign it to the manager's member before other methods can use it: stages look up their area in
 * m_WMT, and the recipe searches go through m_MIX. The level table is the exception, as SetUp has
 * it on disk before the manager is built. The tests of the file reader and the cell parsers need
 * no manager.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include "base/Files.h"
#include "base/Format.h"
#include "base/Random.h"
#include "tables/data/GameTableFile.h"
#include "tables/data/GameTableManager.h"
#include "tables/data/LevelRules.h"
#include "tables/data/TableCells.h"

namespace crownlane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// A manager whose tables each test writes for itself. Level 1 starts at 0, level 10 at 100 and level 100 at 900.
class TableReading : public testing::Test {
protected:
    // The files must exist before the manager is built: the tests use its levels without calling
    // LoadGameTable.
    void SetUp() override {
        for (const char* code : {"SDT", "SKT", "FAT", "LVB"}) Write({}, code);
        Write({"1|100|0|0|0|0|0", "10|800|100|0|0|0|0", "100|10738|900|0|0|0|0"}, "LVT");
        m_Tables = std::make_unique<GameTableManager>(m_Folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_Folder); }

    /// Gives the name to load the rows by.
    std::string Write(const std::vector<std::string>& rows, std::string_view code = "TEST") {
        // Every row gets the CR LF that the reader insists on, and the header is there even when
        // there are no rows.
        std::string text = "header\r\n";
        for (const std::string& row : rows) text += row + "\r\n";
        const std::string name = Format("GameTable/{0}", code);
        // Rows written under the same code replace the earlier ones, so a test loads each set
        // before it writes the next.
        EXPECT_TRUE(ReplaceFile(m_Folder / (name + ".txt"), text));
        return name;
    }

    // `needs` fills two cells at once, the item list and the count list, with the bar between
    // them. It is the last argument but lands before the slot and the tier.
    static std::string Recipe(int index, int kind, int slot, int tier, std::string_view needs = "1|1") {
        return Format("{0}|{1}|0|{4}|5|{2}|{3}||4,0.05^19,10|1|||||icon||||", index, kind, slot, tier, needs);
    }

    // The process number keeps test programs that run at the same time out of each other's files.
    const std::filesystem::path m_Folder =
        std::filesystem::temp_directory_path() / Format("crownlane-tables-{0}", getpid());
    std::unique_ptr<GameTableManager> m_Tables;
};

// A row that gives no record still takes up a position, so At counts rows of the file and not
// records.
TEST(TableFile, SkippedRowsKeepTheirPlaceAndAnUnendedRowIsNoRow) {
    // Position 0 is the first 7, 1 the empty row, 2 the row of 8, 3 the second 7 and 4 the 9,
    // since a semicolon parts rows too. A lone line feed stays inside its cell. The row of 10 has
    // no CR LF after it and is not read.
    const GameTableFile file("T", "header\r\n7|a\nb\r\n\r\n8|\r\n7|c;9|d\r\n10|unended");
    const auto table = file.ReadTable(
        &TalkTable::m_Index, [](TableRow& row, TalkTable& record) { row.Read(record.m_Index, record.ImageFileName); });
    std::vector<std::string> texts;
    for (const TalkTable& record : table) texts.push_back(record.ImageFileName);
    EXPECT_THAT(texts, ElementsAre("a\nb", "c", "d"));
    EXPECT_EQ(table.At(4)->m_Index, 9);
    // Two rows share the key 7, and Find gives the earlier one.
    EXPECT_EQ(table.Find(7), table.At(0));
    for (const int position : {-1, 1, 2, 5}) EXPECT_EQ(table.At(position), nullptr) << position;
}

TEST(TableCells, ReadListsColoursScriptsAndBuffs) {
    EXPECT_THAT(*DotSplit(""), ElementsAre());
    EXPECT_THAT(*DotSplit("3,-1, 12"), ElementsAre(3, -1, 12));
    // Too few parts give the default colour and no error, and an unreadable fourth part becomes
    // 255. A part above 255, as below, is an error.
    EXPECT_EQ(DotSplitColor("255,0"), TableColor{});
    EXPECT_EQ(DotSplitColor("255,128,0,x"), (TableColor{255, 128, 0, 255}));
    // The quotes around the text go, and so do the two lines of a single character.
    EXPECT_THAT(StringParser("\"first\n가\nx\nlast\""), ElementsAre("first", "last"));
    // What follows a second caret is dropped: 5^Bye^more gives just Bye.
    EXPECT_THAT(*StringParser_ForCTT("3^Hello\n5^Bye^more"), ElementsAre(CharTalk{3, "Hello"}, CharTalk{5, "Bye"}));
    using Buff = MaterialMixTable::BuffInfo;
    EXPECT_THAT(*LoadBuffEffect("3,1.5^^7,2"), ElementsAre(Buff{3, 1.5F}, Buff{7, 2}));

    // Text that cannot be read comes back as nothing, which a caller can tell from an empty list.
    EXPECT_FALSE(DotSplit("1,2,"));
    EXPECT_FALSE(DotSplitColor("256,0,0"));
    EXPECT_FALSE(StringParser_ForCTT("12"));
    EXPECT_FALSE(LoadBuffEffect("12"));
}

// In the messages rows count from 1, after the header, and cells from 0. So the x in the second
// row's middle cell is row 2, cell 1.
TEST_F(TableReading, AFaultNamesTableRowAndCell) {
    const auto failsWith = [](const char* text) { return ThrowsMessage<TableError>(HasSubstr(text)); };
    auto& tables = *m_Tables;
    EXPECT_THAT([&] { tables.Load_DRT_CSVFile(Write({"0|0|5", "1|x|5"})); }, failsWith("TEST, row 2, cell 1: \"x\""));
    EXPECT_THAT([&] { tables.Load_DRT_CSVFile(Write({"0|0"})); }, failsWith("TEST, row 1, cell 2: the row ends"));
    // SetUp writes levels 1, 10 and 100 only, so a raid of level 55 points at nothing.
    EXPECT_THAT([&] { tables.Load_RBT_CSVFile(Write({"0|55|0|1|face||||"})); },
                failsWith("cell 1: LVT has no level 55"));
    EXPECT_THAT([&] { tables.Load_SFB_CSVFile(Write({"0|0"})); }, failsWith("32 bits"));
    EXPECT_THAT([&] { tables.Load_WMT_CSVFile(Write({""})); }, failsWith("row 1, cell 0"));
    // SetUp writes no CHT file, and the message gives the name of the table that could not be
    // read.
    EXPECT_THAT([&] { tables.LoadGameTable(); }, failsWith("GameTable/CHT: cannot read"));
    EXPECT_THAT([&] { GameTableFile("T", "header\n0|0\n"); }, failsWith("CR LF"));
}

TEST_F(TableReading, StagesTakeLevelGroupAndNameFromTheirArea) {
    // Stages take their numbers from m_WMT, so the areas must be assigned before the stages are
    // loaded. Floors 0 to 9 belong to area 0, and floor 563 is the fourth stage of area 56.
    m_Tables->m_WMT = m_Tables->Load_WMT_CSVFile(Write({"0|ko|Vale|ja||1|0|0|3|5|0", "56|ko|Peak|ja||11|0|0|4|6|0"}));
    // Floor 8003 has a level, a map and a group in its own cells. The other floors have -1 there
    // and get theirs from the area.
    std::vector<std::string> rows{"8003|0|1|2|3|250|102|1004||||||||"};
    for (const int floor : {0, 4, 9, 563}) rows.push_back(Format("{0}|0|1|2|3|-1|-1|-1||||||||", floor));
    const auto stages = m_Tables->Load_SST_CSVFile(Write(rows), kEnglishColumn);
    const auto describe = [&](int floor) {
        const StageStateTable& stage = *stages.Find(floor);
        return Format("{0}: level {1}, group {2}, map {3}, tickets {4}, stone {5}", stage.m_StageName,
                      stage.m_iMonsterLevel, stage.m_iMGT_Index, stage.m_UseMapIndex, stage.m_NeedTicketCnt,
                      stage.m_DropSummonStoneGrade);
    };
    EXPECT_EQ(describe(0), "Vale Easy-1: level 1, group 3, map 5, tickets 1, stone 0");
    EXPECT_EQ(describe(4), "Vale Easy-5: level 5, group 17, map 5, tickets 1, stone 0");
    // Tickets follow the level, as level / 10 + 1: level 5 costs 1, level 10 costs 2 and level 101
    // costs 11.
    EXPECT_EQ(describe(9), "Vale Easy-10: level 10, group 31, map 5, tickets 2, stone 1");
    EXPECT_EQ(describe(563), "Peak HellChosun-4: level 101, group 4, map 6, tickets 11, stone 4");
    EXPECT_EQ(describe(8003), ": level 250, group 1004, map 102, tickets 0, stone 0");
}

TEST_F(TableReading, AreasRiseInLevelAndTheirStagesKeepGroupsInRange) {
    auto& tables = *m_Tables;
    // The first area starts at level 5, so the second may start at 6 at the lowest. Its group
    // number is already the largest int, to show what the stages do when they add to it.
    const auto areas = [&](const char* secondLevel) {
        const std::string second = Format("1|ko|Peak|ja||{0}|0|0|4|6|0", secondLevel);
        return tables.Load_WMT_CSVFile(Write({"0|ko|Vale|ja||5|0|0|2147483647|5|0", second}));
    };
    // These are the smallest int, a level below the first area's, the same level, and one past the
    // upper limit.
    for (const char* level : {"-2147483648", "0", "5", "311"}) EXPECT_THROW(areas(level), TableError) << level;
    EXPECT_THAT([&] { areas("5"); },
                ThrowsMessage<TableError>(HasSubstr("row 2, cell 5: the entry level 5 is not from 6 to 310")));
    tables.m_WMT = areas("310");
    const auto stages = tables.Load_SST_CSVFile(Write({"4|0|1|2|3|-1|-1|-1||||||||", "9|0|1|2|3|-1|-1|-1||||||||"}), 1);
    // An area ends one level below the start of the next: 310 - 1.
    EXPECT_EQ(tables.m_WMT.Find(0)->m_EnterMaxLevel, 309);
    // Adding the stage's share to the area's group would overflow, so the group stays at the
    // largest int.
    EXPECT_EQ(stages.Find(4)->m_iMGT_Index, INT32_MAX);
    // Floor 9 lies nine tenths of the way from 5 to 310: 305 * 9 / 10 is 274 without the fraction,
    // and 5 + 274 is 279.
    EXPECT_EQ(stages.Find(9)->m_iMonsterLevel, 279);
}

TEST_F(TableReading, AnEmptyWaveAfterTheFirstEndsItsGroup) {
    const auto groups = m_Tables->Load_MGT_CSVFile(Write({"0|a|1,2|3||4|", "1|b|1|1|1|1|1,2", "2|c||7|||"}));
    // Each entry is a group, its waves and its monsters. Group 0 stops at the gap, so its 4 is not
    // read. Group 2 begins with an empty wave, which still counts, and goes on to the 7.
    for (const auto& [index, waves, monsters] : {std::array{0, 2, 3}, {1, 5, 6}, {2, 2, 1}}) {
        const MonsterGroupTable& group = *groups.Find(index);
        EXPECT_EQ(group.m_ActiveLineCnt, waves);
        EXPECT_EQ(group.m_MonsterCnt, monsters);
        for (int wave = 0; wave < waves; ++wave)
            EXPECT_EQ(group.m_MonsterLines.at(wave).m_isEndLine, wave == waves - 1);
    }
}

TEST_F(TableReading, SiegesAndRaidsWorkTheirNumbersOutFromLevels) {
    // An index that no table would use still must not overflow what is worked out from it.
    const auto hideouts =
        m_Tables->Load_AZT_CSVFile(Write({"3|10|0|0|0||||", "6|100|0|0|0||||", "2147483647|10|0|0|0||||"}));
    // The 800 is what level 10 needs for its next level, the second cell of its LVT row. Hideout 3
    // has a further factor of 30, which hideout 6 goes without.
    EXPECT_EQ(hideouts.Find(3)->m_MaxHP, 800 * 10 * 20 * 30);
    EXPECT_EQ(hideouts.Find(3)->m_RewardRubyCnt, 1200);
    EXPECT_EQ(hideouts.Find(6)->m_MaxHP, 10738 * 100 * 20);
    EXPECT_EQ(hideouts.Find(6)->m_RewardRubyCnt, 9000);
    EXPECT_EQ(hideouts.Find(INT32_MAX)->m_RewardRubyCnt, INT32_MAX);
    const auto targets = m_Tables->Load_SBT_CSVFile(Write({"1|10|||||image"}));
    EXPECT_EQ(targets.Find(1)->m_MaxHP, 800 * 10 * 20 * 150);
    EXPECT_EQ(targets.Find(1)->m_RewardServerRubyCnt, 60);
    const auto raids = m_Tables->Load_RBT_CSVFile(Write({"2|10|0|1|face||||", "2147483647|10|0|1|face||||"}));
    EXPECT_EQ(raids.Find(2)->m_RewardGold, 33);
    EXPECT_EQ(raids.Find(2)->m_NeedCouponCnt, 6);
    EXPECT_EQ(raids.Find(INT32_MAX)->m_NeedCouponCnt, INT32_MAX);
}

TEST_F(TableReading, LanguagesPickTheirCellAndJapaneseFallsBackWhereItHasNone) {
    const auto options = m_Tables->Load_BUF_CSVFile(Write({"0|1|0|1|9|short|ko|en|note|ko2|en2|ja2|"}));
    // The first text has cells for two languages only, so the third one shows the English. The
    // second text has a Japanese cell and uses it.
    EXPECT_EQ(options.At(0)->m_OptionDisplayText[2], "en");
    EXPECT_EQ(options.At(0)->m_BuffDisplayText[2], "ja2");
    Random random(1);
    // Just the cell of the language asked for is parsed. The other two hold no caret and could not
    // be read as talk.
    const auto chatter = m_Tables->Load_CTT_CSVFile(Write({"0|not read|not read|2^ja|"}), 2, random);
    EXPECT_THAT(chatter.At(0)->Talk, ElementsAre(CharTalk{2, "ja"}));
}

TEST_F(TableReading, RecipesAreFoundByOwnerSlotAndTier) {
    std::vector<std::string> warnings;
    auto& tables = *m_Tables;
    tables.m_OnTableWarning = [&](std::string_view message) { warnings.emplace_back(message); };
    // The last recipe names three items but two counts. That brings a warning, not an error, and
    // the recipe stays in the table.
    tables.m_MIX = tables.Load_MIX_CSVFile(Write({Recipe(0, 4, 12, 1), Recipe(1, 4, 12, 0), Recipe(2, 4, 12, 2),
                                                  Recipe(3, 4, 40, 7), Recipe(4, 5, 40, 3, "1,2,3|1,1")}));
    EXPECT_THAT(warnings, ElementsAre("MIX table error"));

    // Recipe 2 is left unowned, though it has the highest tier in its slot.
    for (const int owned : {0, 1, 3, 4}) tables.m_MIX.At(owned)->m_isHave[7] = true;
    // Of the owned recipes in the archer's slot, tier 1 wins over tier 0 although its row comes
    // first. The unowned tier 2 does not count.
    EXPECT_EQ(tables.Find_PartMaxMIX_Table(false, 3, ArmyType::Archer, 2), tables.m_MIX.At(0));
    EXPECT_EQ(tables.Find_PartMaxMIX_Table(false, 3, ArmyType::Princess, 2), tables.m_MIX.At(4));
    // Only m_isHave[7] was set, so with true the search for 3 finds nothing where with false it
    // found recipe 0.
    EXPECT_EQ(tables.Find_PartMaxMIX_Table(true, 3, ArmyType::Archer, 2), nullptr);
    // This search goes by tier and takes no account of what is owned.
    EXPECT_EQ(tables.Find_NextOrPreMIX_Table(ArmyType::Archer, 2, 2), tables.m_MIX.At(2));
    // The highest tier among the dresses is 3. The tier 7 above belongs to a recipe of another
    // kind.
    EXPECT_EQ(tables.Find_MIX_MaxDressArrayIndex(), 3);
    EXPECT_EQ(tables.Find_MIX_MaxRovoduvadArrayIndex(), 0);
}

TEST_F(TableReading, PricesGradesAndLevelsFollowTheirRules) {
    auto& tables = *m_Tables;
    tables.m_SLU = tables.Load_SLU_CSVFile(Write({"2|1", "3|2.5e9", "4|12.7", "5|1", "6|1e300", "7|1e300"}));
    // The price of each level left behind is added up, the target's is not: levels 3 and 4 cost
    // 2.5e9 and 12.7, and the fraction is cut off.
    EXPECT_EQ(tables.Get_SLU_NeedPrice(3, 5), 2'500'000'012);
    EXPECT_EQ(tables.Get_SLU_NeedPrice(3, 3), 0);
    // Levels 6 and 7 cost 1e300 each, so the sum stops at the largest 64-bit number.
    EXPECT_EQ(tables.Get_SLU_NeedPrice(5, 8), INT64_MAX);
    EXPECT_THAT([&] { tables.Load_SLU_CSVFile(Write({"2|-1e300"})); },
                ThrowsMessage<TableError>(HasSubstr("cell 1: a price cannot be below 0")));

    tables.m_RNT = tables.Load_RNT_CSVFile(Write({"0|4|1|0|6|0|1||||||||", "1|10|1|0|6|0|1||||||||"}));
    // The two rows differ only in their first two cells, so the rune's grade is worked out from
    // those.
    EXPECT_EQ(tables.Find_NextEnchat_RNT_Table(RuneBuffArrayType::AddATK, 2, 0), tables.m_RNT.At(0));
    EXPECT_EQ(tables.Find_NextEnchat_RNT_Table(RuneBuffArrayType::AddATK, 3, 0), tables.m_RNT.At(1));

    // The level is the last one whose start has been reached. Less than the first start still
    // gives level 1, and more than the last start gives the last level.
    for (const auto& [exp, level] : {std::pair{-5, 1}, {99, 1}, {100, 10}, {5000, 100}})
        EXPECT_EQ(LevelAt(tables, exp), level);
    // Grade 1 ends at the start of level 10, which is 100 here. The cap of grade 2 is a level that
    // this short table lacks, so the fixed upper limit stands in.
    EXPECT_EQ(MaxExpOfGrade(tables, 1), 100);
    EXPECT_EQ(MaxExpOfGrade(tables, 2), 99'999'999);
    EXPECT_EQ(MaxExpOfGrade(tables, INT32_MAX), 99'999'999);
}

TEST_F(TableReading, AStateStringChangesOnlyWhatItNames) {
    auto& kinds = m_Tables->m_CHT;
    // The empty slot takes position 0, so the record with key 0 sits at position 1. The string's
    // values go by position.
    kinds.AppendEmptySlot();
    for (int index = 0; index < 4; ++index) kinds.Append(index, {}).m_CharCardCnt = 9;
    // The 1 falls on the empty slot, the blank and the unreadable value leave keys 0 and 1 at 9,
    // the 4 reaches key 2, and key 3 is not named.
    m_Tables->LoadCharCardStateServerData("1,,oops,4");
    m_Tables->LoadCharCardStateServerData("");
    std::vector<int> cards;
    for (const CharTable& kind : kinds) cards.push_back(kind.m_CharCardCnt);
    EXPECT_THAT(cards, ElementsAre(9, 9, 4, 9));
}

}  // namespace
}  // namespace crownlane
