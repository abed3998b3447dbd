/*
 * Checks the choosing of parties: the filtering and element rules on heroes built by hand, then
 * the deck and inn windows in a running game. The fixture's tests start from a logged-in veteran
 * and mix scripted taps with direct changes to Main's shared managers. The order within a test
 * matters: the elite flag is set before the deck window opens, and a restart comes before the
 * check of what was saved.
 */
#include <gtest/gtest.h>

#include "battle/field/BattleManager.h"
#include "battle/stage/Stage.h"
#include "frame/Main.h"
#include "frame/MessageBoxManager.h"
#include "lobby/deck/DeckWindowManager.h"
#include "lobby/deck/EnemyPreview.h"
#include "lobby/inn/INNWindowManager.h"
#include "net/UserData.h"
#include "tables/CharacterManager.h"
#include "tables/data/GameTableManager.h"
#include "tables/data/InnRules.h"
#include "tools/drive/Driver.h"
#include "wars/pvp/NewPVPCharSlot.h"

namespace crownlane {
namespace {

// The hero only points at its kind, so the CharTable must outlive it.
HeroPtr HeroOf(CharTable& kind, int exp = 0, int grade = 1) {
    return std::make_shared<CharInvenData>(CharInvenData{.m_CurExp = exp, .m_CurGrade = grade, .pCHT = &kind});
}

TEST(HeroQuery, FiltersCombineAndGradesKeepTheExperiencedFirst) {
    CharTable fireArcher{.m_ArmyType = ArmyType::Archer, .m_Elements = 1};
    CharTable waterArcher{.m_ArmyType = ArmyType::Archer}, fireKnight{.m_Elements = 1};
    const HeroPtr novice = HeroOf(fireArcher, 5), veteran = HeroOf(fireArcher, 1001);
    const HeroPtr starred = HeroOf(fireArcher, 1000, 3), stored = HeroOf(fireArcher);
    stored->m_isLock = CharInvenData::kStored;
    const std::vector all{novice, HeroOf(waterArcher), veteran, stored, starred, HeroOf(fireKnight)};

    HeroQuery query{.m_CurFilterType = INNWindowManagerFilterType::Archer,
                    .m_CurElimentFilterType = INNWindowManagerElementFilterType::Fire};
    // The water archer, the fire knight and the stored hero drop out. Grade 3 comes first despite
    // its experience of 1000 against 1001.
    EXPECT_EQ(query.Select(all, IsAtInn), (std::vector{starred, veteran, novice}));
    query.m_CurSortType = INNWindowManagerSortingType::Grade;
    query.m_UpSort = false;
    // Turning the direction swaps the grades but not the order within one: among the grade 1
    // heroes 1001 still comes before 5.
    EXPECT_EQ(query.Select(all, IsAtInn), (std::vector{veteran, novice, starred}));
}

TEST(ElementMultiples, CountOnlyEnemiesWithASkill) {
    // The plain one is fire too, but its last skill index is -1; against it alone the attack stays
    // at 1, so it must not weigh in the mixed team either.
    CharTable water, fire{.m_Elements = 1}, wind{.m_Elements = 2}, plain{.m_SkillIndexs{0, 0, 0, -1}, .m_Elements = 1};
    EXPECT_EQ(ElementMultiples::Between({HeroOf(water)}, {HeroOf(fire), HeroOf(wind), HeroOf(plain)}).m_Attack, 1.125f);
    EXPECT_EQ(ElementMultiples::Between({HeroOf(water)}, {HeroOf(fire)}).m_Defence, 0.75f);
    EXPECT_EQ(ElementMultiples::Between({HeroOf(water)}, {HeroOf(plain)}).m_Attack, 1);
}

class Deck : public testing::Test {
protected:
    Deck() { m_Game.Run("login"); }

    static void Open(StageType type) {
        Main::m_DeckWindowManager->OpenWindow(*Main::m_GameTableManager->Find_SST_Table(9), "Title", type, 0);
    }
    static int Stored(int deck, int slot) {
        return Main::m_CharacterManager->m_CurDeckCharUniqueIndex20[deck * kPartySize + slot];
    }

    Driver m_Game{{.m_Veteran = true}};
};

TEST_F(Deck, EditsSurviveABusyConnection) {
    // With the answer to a save held back, the later edits are made while it is still under way.
    m_Game.Run("delay setselectedchar 2");
    Open(StageType::Normal);
    ASSERT_NE(Stored(kFirstAreaDeck, 0), kEmptySlot);
    Main::m_DeckWindowManager->ClickDeck(5);
    Main::m_DeckWindowManager->CloseWindow();

    INNWindowManager& inn = *Main::m_INNWindowManager;
    inn.OpenWindow();
    inn.ClickDeck(0);
    Main::m_CharacterManager->SetCharacterEx(1, nullptr, true);
    inn.ClickDeck(3);

    // The wait outlasts the delay of 2, and the new login reads the decks afresh, so the checks
    // see what was kept and not what was left in memory.
    m_Game.Run("wait 4\nrestart\nlogin");
    EXPECT_EQ(Stored(kFirstAreaDeck, 0), kEmptySlot);
    EXPECT_EQ(Stored(kFirstPresetDeck, 1), kEmptySlot);
    EXPECT_NE(Stored(kFirstPresetDeck, 0), kEmptySlot);
}

TEST_F(Deck, ThePartyThatADeckScreenSavesFightsAfterTheInnAndAfterALogin) {
    constexpr auto kIntoBattle = "tap 6109\ntap 1580\ntap 9220\ntap 9310\ntap 14525\nuntil 8500";
    const auto fighting = [] {
        const auto& allies = Main::m_BattleManager->m_AllyCharsList;
        return std::vector(allies.begin(), allies.begin() + kPartySize);
    };
    m_Game.Run("tap 6109\ntalk\ntap 1580\ntap 9220\ntalk\ntap 9310\ntap 14512\ntap 14505/6\nback\ngone 14500");
    const Party saved = Main::m_CharacterManager->m_MYChars;
    m_Game.Run("back\nback\nuntil 6100\ntap 6103\nback\ngone 9800\ntalk");
    m_Game.Run(kIntoBattle);
    EXPECT_EQ(fighting(), std::vector(saved.begin(), saved.end()));

    m_Game.Run("back\ntap 5904\nuntil 6100\nrestart\nlogin\nuntil 6100");
    m_Game.Run(kIntoBattle);
    std::vector<int> fresh, before;
    // After a restart the heroes are new objects, so pointers would differ; unique indices are
    // compared instead, with kEmptySlot holding the place of an empty slot.
    for (const HeroPtr& hero : fighting()) fresh.push_back(hero ? hero->m_UniqueIndex : kEmptySlot);
    for (const HeroPtr& hero : saved) before.push_back(hero ? hero->m_UniqueIndex : kEmptySlot);
    EXPECT_EQ(fresh, before);
}

TEST_F(Deck, APresetChoosesTheEmptySlotAndThePetAnew) {
    CharacterManager& roster = *Main::m_CharacterManager;
    roster.m_CurDeckPetIndex[kFirstPresetDeck] = 0;
    Open(StageType::Normal);
    m_Game.Run("tap 14511\ntap 14580");
    const Party full = roster.m_MYChars;
    m_Game.Run("tap 14574\ntap 14505/1");
    // A full party takes no further hero; after 14581 the same tap must fill slot 0.
    EXPECT_EQ(roster.m_MYChars, full);
    m_Game.Run("expect 31400 " + Main::m_GameTableManager->Find_PET_Table(0)->m_Name[kEnglishColumn]);

    m_Game.Run("tap 14581\ntap 14505/1");
    EXPECT_TRUE(roster.m_MYChars[0]);
}

TEST_F(Deck, EliteLimitsBindOnlyNormalStages) {
    Main::m_Stage->m_isEliteDungeon = true;
    Main::m_GameTableManager->Find_WMT_Table(0)->m_TodayEliteDungeonEnterCnt = 10;
    Open(StageType::DayDungeon);
    m_Game.Run("expect 14531 @340\ngone 14533 1\ngone 14596 1");

    Open(StageType::Normal);
    ValueController& rubies = Main::m_UserData->m_JewelController;
    // One ruby too few is refused with a message; exactly the price is enough and leaves 0. The
    // reply is prepared before the first try, and the second relies on it.
    rubies.SetValue(kEliteResetRubies - 1);
    m_Game.Run("gone 14525 1\nreply resetelitedungeon resetelitedungeon?1&`0&\ntap 14529\ntap 1301\nexpect 7301 @123");
    rubies.SetValue(kEliteResetRubies);
    m_Game.Run("gone 14525 1\ntap 14529\ntap 1301\nexpect 14531 Enter (0/10)");
    EXPECT_EQ(rubies.GetValue(), 0);

    Main::m_Stage->m_StageType = StageType::DayDungeon;
    Main::m_Stage->OpenStage(*Main::m_GameTableManager->Find_SST_Table(9));
    EXPECT_FALSE(Main::m_Stage->m_isEliteDungeon);
}

TEST_F(Deck, AGateAsksOnlyAPlayerWhoCanPay) {
    // With the attack count fixed at 2 the entry costs 300 tickets: 299 bring no question, 300 do,
    // in the window already open.
    Main::m_DeckWindowManager->Mode(StageType::InfinityDungeon).m_AttackCnt = [] { return 2; };
    Open(StageType::InfinityDungeon);
    Main::m_UserData->m_RaidTicketController.SetValue(299);
    m_Game.Run("tap 14580\ntap 14525");
    EXPECT_FALSE(Main::m_MessageBoxManager->isShow);
    Main::m_UserData->m_RaidTicketController.SetValue(300);
    m_Game.Run("tap 14525\nexpect 1304 *300*");
}

TEST_F(Deck, TheInnDoesNotKeepASoldHeroSelected) {
    m_Game.Run("tap 6103\ntalk\ntap 9890/6");
    INNWindowManager& inn = *Main::m_INNWindowManager;
    Main::m_CharacterManager->RemoveChar(inn.m_CurSelectedCharUniqueIndex);
    inn.UpdateCharList();
    EXPECT_TRUE(Main::m_CharacterManager->FindInvenChar(inn.m_CurSelectedCharUniqueIndex));
}

TEST_F(Deck, AnOpponentsSpoiledTeamShowsWhatCanBeRead) {
    FriendData opponent;
    opponent.m_CurSelectedChar = "7,8,9,-1";
    // Hero 7 carries 99999 where hero 8 has 0, and the row of hero 9 ends after two fields. Only
    // hero 8, in the middle slot, may show; the others must not spoil it.
    opponent.m_strChar4Infos = "7,99999,0,1|8,0,0,1|9,1|";
    NewPVPCharSlot card;
    card.m_UserData = std::make_shared<FriendData>(opponent);
    // The manager keeps the address of this local card, so the card is set before the window opens
    // and has to stay in scope while it is shown.
    Main::m_DeckWindowManager->m_pNewPVPCharSlot = &card;
    Open(StageType::PVP);
    m_Game.Run("until 14516/ShowRoot 1\ngone 14515/ShowRoot 1\ngone 14517/ShowRoot 1");
}

TEST(EliteReset, FitsTheDeckWindowInEveryLanguageAndSize) {
    for (const char* language : {"ko", "en", "ja"}) {
        for (const Pixels size : {Pixels{1280, 720}, Pixels{1024, 768}}) {
            Driver game({.m_Veteran = true, .m_Language = language, .m_Size = size});
            game.Run("login");
            Main::m_Stage->m_isEliteDungeon = true;
            Main::m_GameTableManager->Find_WMT_Table(0)->m_TodayEliteDungeonEnterCnt = 10;
            Main::m_DeckWindowManager->OpenWindow(*Main::m_GameTableManager->Find_SST_Table(9), "", StageType::Normal,
                                                  0);
            game.Run("until 14529\ncheck\ntap 14529\ncheck");
        }
    }
}

}  // namespace
}  // namespace crownlane
