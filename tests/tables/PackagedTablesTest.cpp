// What the code takes for granted about the tables that ship. Most of it would break play without a word.

#include <gmock/gmock.h>

#include <limits>
#include <set>

#include "base/Files.h"
#include "base/Format.h"
#include "base/Random.h"
#include "tables/data/GameTableManager.h"
#include "tables/data/GrowthRules.h"
#include "tables/data/LevelRules.h"

namespace crownlane {
namespace {

using testing::HasSubstr;

constexpr int kShownLanguages = 3;

/// Both ends included.
using KeyRange = std::pair<int, int>;

// Each missing key is reported and the loop goes on, so one run shows all the gaps. Keys outside
// the ranges are not looked at.
template <class Record>
void ExpectKeys(std::string_view code, const Table<Record>& table, std::initializer_list<KeyRange> ranges) {
    for (const auto& [first, last] : ranges) {
        for (int key = first; key <= last; ++key) EXPECT_TRUE(table.Find(key)) << code << " lacks " << key;
    }
}

// Code that reads At with a key relies on this. An empty slot passes, as long as its number is not
// a key elsewhere in the table.
template <class Record>
void ExpectKeyIsPosition(std::string_view code, const Table<Record>& table) {
    for (int key = 0; key < table.SlotCount(); ++key) EXPECT_EQ(table.Find(key), table.At(key)) << code << ' ' << key;
}

// For tables without holes: the keys 0 to SlotCount() - 1 all exist, and each one is its own
// position. The same number for fewest and most fixes the size.
template <class Record>
void ExpectRows(std::string_view code, const Table<Record>& table, int fewest, int most) {
    EXPECT_GE(table.SlotCount(), fewest) << code;
    EXPECT_LE(table.SlotCount(), most) << code;
    ExpectKeys(code, table, {{0, table.SlotCount() - 1}});
    ExpectKeyIsPosition(code, table);
}

// The failure message shows the English text, to find the row by.
void ExpectTranslated(const LocalText& text) {
    for (int language = 0; language < kShownLanguages; ++language)
        EXPECT_NE(text[language], "") << text[kEnglishColumn];
}

// Deriving from the manager lets the tests use its tables by name and pass *this to the rules. The
// fixture is built anew for each test, so each one loads the whole content folder.
class PackagedTables : public testing::Test, protected GameTableManager {
protected:
    PackagedTables() : GameTableManager(ContentFolder()) { LoadGameTable(); }
};

TEST_F(PackagedTables, HoldEveryRowThatTheCodeAsksForByNumber) {
    // For tables that may grow: only the lower bound counts.
    constexpr int kAny = INT32_MAX;
    ExpectKeys("LVT", m_LVT, {{1, 1210}});
    ExpectKeys("SLU", m_SLU, {{0, 98}});
    ExpectKeys("SST", m_SST, {{0, 699}, {8000, 8006}, {9999, 10015}});
    ExpectKeys("MGT", m_MGT, {{0, 0}, {999, 1010}, {1020, 1026}});
    // Only the kinds that are asked for by number must be here. Other keys may be absent, which is
    // why CHT goes through ExpectKeys and not ExpectRows.
    ExpectKeys("CHT", m_CHT, {{41, 41}, {100, 100}, {105, 105}, {128, 128}, {141, 157}, {174, 178}, {222, 225}});
    ExpectRows("WMT", m_WMT, kAreaCount, kAreaCount);
    ExpectRows("SKT", m_SKT, 81, kAny);
    ExpectRows("BUF", m_BUF, kBuffKinds, kBuffKinds);
    ExpectRows("MIT", m_MIT, 124, kAny);
    ExpectRows("RNT", m_RNT, 1, kAny);
    ExpectRows("SWT", m_SWT, 1, kAny);
    ExpectRows("PSV", m_PSV, 1, kAny);
    ExpectRows("SUT", m_SUT, 5, 5);
    ExpectRows("ACV", m_ACV, 26, 26);
    ExpectRows("LVB", m_LVB, 1, 15);
    ExpectRows("DRT", m_DRT, 1, 10);
    ExpectRows("AZT", m_AZT, 7, 7);
    ExpectRows("PAZ", m_PAZ, 8, 8);
    ExpectRows("SBT", m_SBT, 3, 3);
    ExpectRows("SFB", m_SFB, 36, 36);
    ExpectRows("TST", m_TST, 203, 203);
    ExpectRows("GBT", m_GBT, 13, kAny);
    // These two may have holes, but a row that is present must stand at the position of its key.
    ExpectKeyIsPosition("CHT", m_CHT);
    ExpectKeyIsPosition("MIX", m_MIX);
    // The rows come in whole blocks of 13.
    EXPECT_EQ(m_GBT.SlotCount() % 13, 0);
    for (const auto& achievement : m_ACV) EXPECT_GT(achievement.NeedCnts, 0);
    for (const auto& product : m_SHT) EXPECT_THAT(product.Category, testing::AnyOf(0, 2));
}

TEST_F(PackagedTables, LevelsAndAreasAscend) {
    // 64 bits, so that a sum too large for an int is seen below and does not wrap around.
    std::int64_t total = 0;
    for (const CharLevelTable& level : m_LVT) {
        // Each level must start exactly where the needs of all the levels before it add up to, and
        // the first at 0. It is an ASSERT because one wrong row would make every later comparison
        // fail too.
        ASSERT_EQ(level.m_iMinExp, total) << level.m_iLevel;
        ASSERT_GT(level.m_iNextLevelNeedExp, 0);
        total += level.m_iNextLevelNeedExp;
    }
    // The experience at the very top must still fit an int.
    EXPECT_LE(total, INT32_MAX);
    EXPECT_LE(LevelAt(*this, 57'767), MaxLevelOfGrade(5)) << "the intro's heroes are past their cap";
    for (const WorldMapTable& area : m_WMT) EXPECT_LE(area.m_EnterMinLevel, area.m_EnterMaxLevel) << area.m_Index;
}

TEST_F(PackagedTables, EveryGroupEndsInExactlyOneBoss) {
    // But the tower's first floor, which a party fresh from the tutorial can pass.
    const int towerGate = Find_TST_Table(0)->m_iMGT_Index;
    // A monster with a skill marks the boss. In a group's last wave the final monster must have
    // one and the others must not. At the tower's gate none may have one. Earlier waves are only
    // checked for monsters that exist.
    for (const MonsterGroupTable& group : m_MGT) {
        SCOPED_TRACE(group.m_iIndex);
        for (const MGTLine& wave : group.m_MonsterLines) {
            // The comparison with back() below needs a wave that is not empty.
            ASSERT_FALSE(wave.m_MonsterIndexes.empty());
            // By reference, because the address tells which place in the wave this is. A copy
            // would never be at the address of the last element.
            for (const int& index : wave.m_MonsterIndexes) {
                const CharTable* monster = Find_CHT_Table(index);
                ASSERT_TRUE(monster && monster->m_isMonster) << index;
                if (wave.m_isEndLine) {
                    // Places are compared, not values: the same kind may stand in the wave twice,
                    // and only the last of them is the boss.
                    EXPECT_EQ(monster->HasSkill(),
                              group.m_iIndex != towerGate && &index == &wave.m_MonsterIndexes.back());
                }
            }
        }
    }
    // With a single monster, this group consists of its boss alone.
    EXPECT_EQ(Find_MGT_Table(999)->m_MonsterCnt, 1);

    // These stand in for a group's boss.
    std::vector<int> bosses{155, 156};
    for (const auto& raid : m_RBT) bosses.push_back(raid.m_BossCHTIndex);
    for (const auto& boss : m_WBT) bosses.push_back(boss.m_BossIndex);
    // The loop above covers only monsters listed in groups, so those that take a boss's place are
    // checked here for the same two things.
    for (const int index : bosses) {
        const CharTable* boss = Find_CHT_Table(index);
        EXPECT_TRUE(boss && boss->m_isMonster && boss->HasSkill()) << index;
    }
}

TEST_F(PackagedTables, StagesNameGroupsItemsAndTalksThatExist) {
    for (const StageStateTable& stage : m_SST) {
        SCOPED_TRACE(stage.m_Floor);
        EXPECT_TRUE(Find_MGT_Table(stage.m_iMGT_Index));
        // -1 marks a drop slot without an item.
        for (const int item : stage.m_DropItemIndex) EXPECT_TRUE(item == -1 || Find_MIT_Table(item));
        for (int language = 1; language < kShownLanguages; ++language) {
            // The other languages need as many lines as column 0, so that a line's number means
            // the same line in each of them.
            EXPECT_EQ(stage.StageIntroTalk[language].size(), stage.StageIntroTalk[0].size());
            EXPECT_EQ(stage.StageEndTalk[language].size(), stage.StageEndTalk[0].size());
        }
    }
    // Equal sizes alone would also allow no lines at all, so the intro battle's closing talk has a
    // lower bound of its own.
    EXPECT_GE(Find_SST_Table(kIntroBattleFloor)->StageEndTalk[0].size(), 2U);
    std::set<int> towerCodes;
    for (const auto& floor : m_TST) {
        // The level table must reach two levels above the floor's own: a floor of level 100 needs
        // level 102 to exist.
        EXPECT_TRUE(Find_MGT_Table(floor.m_iMGT_Index) && Find_LVT_Table(floor.m_iMonsterLevel + 2));
        towerCodes.insert(floor.m_iCode);
    }
    // A set drops repeats, so the sizes agree only when no two floors share a code.
    EXPECT_EQ(towerCodes.size(), m_TST.Records().size()) << "each floor has a code of its own";
    for (const auto& chapter : m_SQT) EXPECT_TRUE(Find_SST_Table(chapter.m_NeedClearStageIndex));
    for (const auto& area : m_WMT) {
        const CharTable* card = Find_CHT_Table(area.m_DropCardIndex);
        EXPECT_TRUE(card && card->IsHero()) << area.m_Index;
    }
    // The loader reads one language at a time, so the file is loaded once for each of them.
    for (int language = 0; language < kShownLanguages; ++language) {
        Random random(1);
        for (const auto& chatter : Load_CTT_CSVFile("GameTable/CTT", language, random))
            EXPECT_FALSE(chatter.Talk.empty());
    }
}

TEST_F(PackagedTables, FoodOfAGradeBeyondEveryTableIsWorthWhatTheNearestGradeIs) {
    // The ends of int are where adding to the grade or taking from it could overflow, unless it is
    // first brought into range.
    EXPECT_EQ(FoodExp(*this, std::numeric_limits<int>::min(), 0), FoodExp(*this, 0, 0));
    EXPECT_EQ(FoodExp(*this, std::numeric_limits<int>::max(), 0), FoodExp(*this, 1'000'001, 0));
}

TEST_F(PackagedTables, EveryoneCanFightAndHeroesCanGrow) {
    std::set<std::string> heroNames;
    for (const CharTable& kind : m_CHT) {
        SCOPED_TRACE(kind.m_ModelName);
        ExpectTranslated(kind.m_CharName);
        // The first skill is required. The loop below accepts -1 as no skill, so it would not
        // notice that the first is missing.
        EXPECT_TRUE(Find_SKT_Table(kind.m_SkillIndexs[0]));
        for (const int skill : kind.m_SkillIndexs) EXPECT_TRUE(skill == -1 || Find_SKT_Table(skill));
        // What follows holds for heroes only. Monsters and pets need just a name and a skill that
        // exists.
        if (!kind.IsHero()) continue;
        EXPECT_TRUE(kind.HasSkill());
        ExpectTranslated(kind.m_Exp);
        // insert reports false for a name already in the set, so no two heroes may share an
        // English name.
        EXPECT_TRUE(heroNames.insert(kind.m_CharName[kEnglishColumn]).second);
        // Only heroes that start at grade 7 have an awakened form, and it must be a hero of grade
        // 8.
        if (kind.m_DefaultGrade != 7) continue;
        const CharTable* awakened = Find_CHT_Table(kind.m_DefaultGradeUpCHTIndex);
        EXPECT_TRUE(awakened && awakened->IsHero() && awakened->m_DefaultGrade == 8);
        // The way back must lead to this same kind, so two heroes cannot share one awakened form.
        EXPECT_EQ(Find_Default7Grade_CHT_Table(kind.m_DefaultGradeUpCHTIndex), &kind);
    }
    EXPECT_GE(heroNames.size(), 60U);
    for (const int index : {41, 100, 105, 157}) EXPECT_TRUE(Find_CHT_Table(index)->IsHero());

    for (const SkillTable& skill : m_SKT) {
        SCOPED_TRACE(skill.m_Index);
        EXPECT_GE(skill.m_AttackCnt, 1);
        // Type 0 is kept for skills that pick the weakest ally and reach several targets at once.
        // All the others must have 1.
        const bool healsAnArea = skill.m_SearchTargetType == SearchTargetType::WeekAlly && skill.m_isMultiTarget;
        EXPECT_EQ(skill.m_MultiTargetType, healsAnArea ? 0 : 1);
    }
    EXPECT_EQ(Find_SKT_Table(0)->m_SearchTargetType, SearchTargetType::Near);
    for (const BuffTable& option : m_BUF) {
        EXPECT_GT(option.m_RangeMax, 0);
        // The brace is left open on purpose in the search, so that a placeholder with a format
        // after the 0 matches as well.
        EXPECT_THAT(option.m_MiniShow, HasSubstr("{0"));
    }
}

TEST_F(PackagedTables, RunesWeaponsAndPetsHaveWholeChains) {
    for (int level = 1; level <= 10; ++level) {
        SCOPED_TRACE(level);
        // By position, since the first test makes sure that this table has no empty slots to
        // dereference.
        for (int position = 0; position < m_RNT.SlotCount(); ++position) {
            const RuneTable& rune = *m_RNT.At(position);
            // A chain is followed from its unenchanted rune. The enchanted rows are what the
            // lookup below has to find.
            if (rune.iEnchant > 0) continue;
            // Effect and grade stay those of the starting rune while the level runs from 1 to 10,
            // so a gap anywhere in the chain fails.
            ASSERT_TRUE(Find_NextEnchat_RNT_Table(rune.RuneEffects, rune.RuneGrade, level)) << position;
            // This table counts grades from 0, so a rune of grade 1 asks for row 0.
            ASSERT_TRUE(Find_REP_Table(rune.RuneGrade - 1, level)) << position;
        }
        for (const auto& weapon : m_SWT) ASSERT_TRUE(Find_NextEnchat_SWT_Table(weapon.m_iCategory, level));
        EXPECT_TRUE(Find_WEP_Table(0, level));
        // Every one of the 13 categories needs a pet at each of the ten levels, with a figure of
        // the pet class and a row for the level it requires.
        for (int category = 0; category < 13; ++category) {
            const PetTable* pet = Find_PET_Table_Category(category, level);
            ASSERT_TRUE(pet && Find_CHT_Table(pet->m_iCHT_Index)) << category;
            EXPECT_EQ(Find_CHT_Table(pet->m_iCHT_Index)->m_ArmyType, ArmyType::Pet);
            EXPECT_TRUE(Find_PLT_Table(pet->m_NeedLevel));
        }
    }
    for (const auto& weapon : m_SWT) EXPECT_TRUE(Find_RNT_Table_EffectIndex(weapon.m_WeaponEffect));
}

TEST_F(PackagedTables, ItemsAreOfTheKindsThatTheCodeExpects) {
    // At goes by position, which equals the item's number because the first test holds MIT to
    // that.
    for (int shard = 88; shard <= 97; ++shard) EXPECT_EQ(m_MIT.At(shard)->m_ItemType, 0);
    int potionKind = 20;
    // The kinds rise along the list, not with the item numbers: 105 is 20, 107 is 22, then 122 is
    // 23 and 123 is 24.
    for (const int potion : {105, 106, 107, 122, 123}) EXPECT_EQ(m_MIT.At(potion)->m_ItemType, potionKind++);
    EXPECT_EQ(m_MIT.At(108)->m_ItemType, 108);
    EXPECT_TRUE(m_MIT.FindIf([](const auto& item) { return item.m_ItemType == 2; }));
    for (const MaterialItemTable& item : m_MIT) {
        ExpectTranslated(item.m_ItemName);
        // This works both ways: an item of kind 1 needs a plant, and a plant may only belong to an
        // item of kind 1.
        EXPECT_EQ(item.m_ItemType == 1, Find_FAT_Table_by_MITIndex(item.m_iIndex) != nullptr) << item.m_iIndex;
    }
}

TEST_F(PackagedTables, EveryRecipeCanBeMadeFromWhatStagesDrop) {
    std::set<int> dropped;
    // The last drop slot of a stage is left out, so an item found nowhere else does not count as
    // dropped.
    for (const auto& stage : m_SST) dropped.insert(stage.m_DropItemIndex.begin(), stage.m_DropItemIndex.end() - 1);
    for (const MaterialMixTable& recipe : m_MIX) {
        SCOPED_TRACE(recipe.m_iIndex);
        // Items and counts are paired by position, so the lists must be equally long.
        EXPECT_EQ(recipe.m_NeedItemsIndex.size(), recipe.m_NeedItemsCnt.size());
        for (const int item : recipe.m_NeedItemsIndex) EXPECT_TRUE(dropped.contains(item)) << item;
        // Goods give nothing in battle.
        EXPECT_EQ(recipe.m_BuffInfo.empty(), recipe.IsGoods());
        for (const auto& buff : recipe.m_BuffInfo) EXPECT_TRUE(Find_BUF_Table(buff.m_BuffIndex));
    }
    // These four classes need all 4 pieces in all 10 tiers. A number from 0 to 39 holds both: 27
    // is piece 2, tier 7.
    for (const auto army : {ArmyType::Knight, ArmyType::Archer, ArmyType::Magician, ArmyType::Healer}) {
        for (int piece = 0; piece < 4 * 10; ++piece) EXPECT_TRUE(Find_NextOrPreMIX_Table(army, piece / 10, piece % 10));
    }
}

TEST_F(PackagedTables, DressesAndCostumesRunFromTheirFirstIndex) {
    // The recipe for a tier must have the index first + tier, so code can go from one to the other
    // by adding: dress 5 is recipe 85.
    const auto expectRun = [&](ArmyType wearer, int first, int lastTier) {
        for (int tier = 0; tier <= lastTier; ++tier) {
            const MaterialMixTable* recipe = Find_NextOrPreMIX_Table(wearer, 0, tier);
            // A failed ASSERT leaves only this lambda, so the other wearer's run is still checked.
            ASSERT_TRUE(recipe && Find_CHT_Table(recipe->m_iResultTypeArryIndex)) << first + tier;
            EXPECT_EQ(recipe->m_iIndex, first + tier);
            EXPECT_EQ(Find_CHT_Table(recipe->m_iResultTypeArryIndex)->m_ArmyType, wearer);
            EXPECT_LE(recipe->m_PrincessSkillList.size(), 4U);
            // At most four skills, where -1 stands for an empty place.
            for (const int skill : recipe->m_PrincessSkillList) EXPECT_TRUE(skill == -1 || Find_PST_Table(skill));
        }
    };
    // The run goes to recipe 92 at least. Were the end taken from the table alone, dresses missing
    // at the end would shorten the check and go unseen.
    expectRun(ArmyType::Princess, 80, std::max(Find_MIX_MaxDressArrayIndex(), 92 - 80));
    expectRun(ArmyType::Rovoduvad, 188, Find_MIX_MaxRovoduvadArrayIndex());
    for (const PrincessSkillTable& skill : m_PST) {
        EXPECT_THAT(skill.m_SkillType, testing::AnyOf(1, 2, 3, 4));
        // The smaller of the two is above 0 only if both are.
        EXPECT_GT(std::min(skill.m_SkillTime, skill.m_CoolTime), 0);
    }
}

TEST_F(PackagedTables, EveryPictureFigureEffectAndTuneIsPackaged) {
    std::set<std::string> packaged;
    for (const auto& file : std::filesystem::recursive_directory_iterator(ContentFolder())) {
        // Only the nearest folder and the name without its extension are kept. A file x.png in a
        // folder sprites, however deep, becomes sprites/x, which is how the tables name it.
        packaged.insert(Format("{0}/{1}", file.path().parent_path().filename().string(), file.path().stem().string()));
    }
    // Names are gathered first and reported together, each once however many rows use it.
    std::set<std::string> missing;
    const auto need = [&](std::string_view folder, std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) {
            const std::string path = Format("{0}/{1}", folder, name);
            // An empty name means that the row has no such picture or effect, so nothing is looked
            // for.
            if (!name.empty() && !packaged.contains(path)) missing.insert(path);
        }
    };
    for (const auto& kind : m_CHT) {
        need("sprites", {kind.m_FaceSpriteName, kind.illustFileName});
        need("figures", {kind.m_ModelName});
    }
    for (const auto& skill : m_SKT) {
        need("sprites", {skill.m_SkillIconName});
        need("effects", {skill.m_FireEffectName, skill.m_ArrowEffectName, skill.m_HitEffectName});
    }
    for (const auto& recipe : m_MIX) {
        // A costume changes the model, so its name is looked up among the figures. Other recipes
        // show a sprite.
        const bool isCostume = recipe.m_iResultType == MaterialMixTable::kDress ||
                               recipe.m_iResultType == MaterialMixTable::kRovoduvadCostume;
        need(isCostume ? "figures" : "sprites", {recipe.m_ItemImageFileName});
    }
    for (const auto& plant : m_FAT) {
        for (const std::string& step : plant.StepImages) need("sprites", {step});
    }
    for (const auto& weapon : m_SWT) need("sprites", {weapon.m_ImgFileName, weapon.m_IconFileName});
    for (const auto& item : m_MIT) need("sprites", {item.m_ItemImageFileName});
    for (const auto& passive : m_PSV) need("sprites", {passive.m_IconFileName});
    for (const auto& skill : m_PST) need("sprites", {skill.m_SkillIconFileName});
    for (const auto& pet : m_PET) need("sprites", {pet.m_PetSpriteFileName});
    for (const auto& product : m_SHT) need("sprites", {product.ShopImageName});
    for (const auto& product : m_GST) need("sprites", {product.ShopImageName});
    for (const auto& quest : m_DQT) need("sprites", {quest.m_iIconImageFileName});
    for (const auto& speaker : m_TKT) need("sprites", {speaker.ImageFileName});
    for (const auto& raid : m_RBT) need("sprites", {raid.m_BossImageFileName});
    for (const auto& target : m_SBT) need("sprites", {target.m_ImageFileName});
    for (const auto& sound : m_SDT) need("sound", {sound.m_SoundFileName});
    // On failure this prints the whole list of what is missing.
    EXPECT_THAT(missing, testing::IsEmpty());
}

}  // namespace
}  // namespace crownlane
