/*
 * Tests the player's heroes and party on the real tables: adding and rating heroes, seating them,
 * storing decks, sharing out experience, and the text that describes a party. The tests work
 * through the shared managers of Main and hand out heroes with Own. Parties are compared as text
 * of four unique indexes, with -1 for an empty place.
 */
#include <gtest/gtest.h>

#include "net/UserData.h"
#include "tables/Char4Infos.h"
#include "tables/CharacterManager.h"
#include "tables/data/GameTableManager.h"
#include "tables/data/StageType.h"
#include "tests/support/TestClient.h"

namespace crownlane {
namespace {

// The bases are built first, then the references below are bound, and only then does the
// constructor's body load the tables.
struct Roster : testing::Test, TestClient {
    Roster() { m_Tables.LoadGameTable(); }

    // Gives a hero who stands exactly at the start of the level. An index already in use returns
    // the hero who has it, so a new hero needs a new index.
    HeroPtr Own(int uniqueIndex, int kind, int level = 1, int grade = 3) {
        m_Roster.AddInvenChar(std::make_shared<CharInvenData>(kind, uniqueIndex, Level(level).m_iMinExp, grade));
        return m_Roster.FindInvenChar(uniqueIndex);
    }
    const CharLevelTable& Level(int level) const { return *m_Tables.Find_LVT_Table(level); }

    GameTableManager& m_Tables = *Main::m_GameTableManager;
    CharacterManager& m_Roster = *Main::m_CharacterManager;
};

TEST_F(Roster, AnEnchantLevelCountsAsTenLevelsAndRatesTheHeroAnew) {
    const HeroPtr hero = Own(1, 0, 15);
    // Index 1 is taken, so the second hero is not added and the kind remains 0.
    EXPECT_EQ(Own(1, 2)->m_CharIndex, 0);
    m_Roster.UpdateEnchantLevelInvenChar(1, 2);
    EXPECT_EQ(m_Roster.GetLevel(hero->m_CurExp), 15);
    // Two enchant levels count as 20: 15 + 20 is 35. The level read from experience stays 15.
    EXPECT_EQ(m_Roster.GetLevelHP(*hero), 10 * Level(35).m_iNextLevelNeedExp);
    EXPECT_EQ(hero->m_CurBP, Own(2, 0, 35)->m_CurBP);
    EXPECT_GT(hero->m_CurBP, Own(3, 0, 15)->m_CurBP);
}

TEST_F(Roster, ThePartyTakesOneHeroOfAKindAndTheInnSwaps) {
    m_Roster.SetCharacter(0, Own(11, 0), true);
    m_Roster.SetCharacter(2, Own(12, 1), true);
    // Hero 13 is of kind 0 like hero 11, so both ways of seating him leave place 1 empty.
    m_Roster.SetCharacter(1, Own(13, 0), true);
    m_Roster.SetCharacterEx(1, m_Roster.FindInvenChar(13), true);
    EXPECT_EQ(m_Roster.GetCurSelectedCharString(), "11,-1,12,-1");

    // Hero 12 already sits in place 2, so he and hero 11 change places.
    m_Roster.SetCharacterEx(0, m_Roster.m_MYChars[2], true);
    EXPECT_EQ(m_Roster.GetCurSelectedCharString(), "12,-1,11,-1");
}

TEST_F(Roster, EachModeStoresThePartyInItsOwnDeckAndKeepsIt) {
    m_Roster.LoadDeckStageTypeAndSubType(StageType::Normal, 12);
    m_Roster.SetCharacter(0, Own(11, 0), true);
    m_Roster.SetCharacter(3, Own(14, 1), true);
    // This is deck 52: 52 decks of four empty places come before it, each place written as three
    // characters.
    EXPECT_EQ(m_Roster.GetCurDeckString().find("11,-1,-1,14"), 52 * 4 * std::string("-1,").size());

    // Another mode's empty deck does not empty the party.
    Main::m_UserData->iSelectedPetIndex = 5;
    m_Roster.LoadDeckStageTypeAndSubType(StageType::WorldBoss, 0);
    EXPECT_EQ(m_Roster.m_CurSelectedDeckIndex, 110);
    EXPECT_EQ(m_Roster.GetCurSelectedCharString(), "11,-1,-1,14");
    EXPECT_EQ(Main::m_UserData->iSelectedPetIndex, 5);

    // The blank and the x are skipped. Hero 11 also leaves the stored deck, as loading it again
    // shows.
    m_Roster.RemoveResourceChar("11,,x");
    m_Roster.LoadDeckSetting(52);
    EXPECT_EQ(m_Roster.GetCurSelectedCharString(), "-1,-1,-1,14");
}

TEST_F(Roster, BattleExperienceStopsAtTheGradesCapAndLiftsTheAccount) {
    m_Roster.SetCharacter(0, Own(1, 0, 9, 1), true);
    m_Roster.SetCharacter(1, Own(2, 1, 1, 2), true);
    m_Roster.AddExpCurSelectedChars(Level(12).m_iMinExp);
    // Grade 1 stops at the start of level 10, while the hero of grade 2 keeps all he gets and
    // reaches level 12.
    EXPECT_EQ(m_Roster.GetCharacter(0)->m_CurExp, Level(10).m_iMinExp);
    // Levels 10 and 12 give 12 here, the higher one and not the mean.
    EXPECT_EQ(m_Roster.GetCharAverageLevel(), 12);
    EXPECT_EQ(Main::m_UserData->m_UserInfo.m_Exp, Level(12).m_iMinExp);
    EXPECT_EQ(Main::m_UserData->m_UserInfo.m_CurExpCharCurGrade, 2);
}

TEST_F(Roster, TheFourHeroTextSkipsWhatIsUnsoundAndReadsAtMostFour) {
    m_Roster.SetCharacter(2, Own(7, 1), true);
    const std::string own = m_Roster.GetChar4Infos();
    EXPECT_EQ(own, "7,1,0,3,-1,-1,-1,-1,0,0,0,0,-2,-2,-2,-2,-2,0,-1|");

    // In turn: too few fields, a fifth field without the rest, a value that is no number, a kind
    // that does not exist, and an empty entry.
    const std::string unsound = "1,0,0|2,0,0,1,5|3,0,x,1|4,99999,0,1||";
    const std::string full = "8,2,0,3,1,2,3,4,5,6,7,8,9,-1,-2,-2,-2,10,11,12,13|";
    const std::string text = unsound + own + full + "9,3,0,1|10,3,0,1|11,3,0,1|";
    // Five entries are sound, 7 to 11, so the last one is not read.
    EXPECT_EQ(ReadChar4Infos(text, m_Tables).size(), 4u);

    // Place 0 asks for 11, which was not read, place 2 is blank, and the fifth index has no place.
    const Party shown = ReadShownParty(text, "11,8,,9,7", m_Tables);
    ASSERT_TRUE(!shown[0] && shown[1] && !shown[2] && shown[3]);
    EXPECT_EQ(std::tuple(shown[1]->m_RuneIndexes[0], shown[1]->m_PassiveIndex, shown[1]->m_EnchantLevel),
              std::tuple(9, 12, 13));
    // Hero 9 came with four fields only, so his runes take the locked default.
    EXPECT_EQ(shown[3]->m_RuneIndexes, CharInvenData::kLockedRunes);
}

// The first summon of a high grade must feel like a prize: fresh from the summon, a five-star outranks the free
// starter of its class standing at its level, whatever the styles of their skills.
TEST_F(Roster, AFreshFiveStarOutranksTheStarterOfItsClass) {
    constexpr int kFiveStars = 5;
    // Raised before each use, because a repeated index would return an earlier hero.
    int unique = 100;
    int fiveStars = 0;
    for (const CharTable& kind : m_Tables.m_CHT) {
        if (!kind.IsHero() || kind.m_DefaultGrade != kFiveStars) continue;
        ++fiveStars;
        // The starters are the first kinds, one of each class in the order of the classes.
        const int starter = static_cast<int>(kind.m_ArmyType);
        for (const int level : {1, 30, 60}) {
            const int fresh = Own(++unique, kind.m_Index, level, kFiveStars)->m_CurBP;
            EXPECT_GT(fresh, Own(++unique, starter, level, 1)->m_CurBP) << kind.m_CharName[1] << " at level " << level;
        }
    }
    // Without this the test would pass if the loop found no such hero.
    EXPECT_GE(fiveStars, 4);
}

}  // namespace
}  // namespace crownlane
