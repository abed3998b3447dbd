/*
 * Plays hero growth on a veteran account (cards, sales, making heroes from pieces, passive resets,
 * enchants) and checks what the client holds against what the server kept. The tests act through
 * driver scripts or call the windows directly, then read the state shared under Main. Holdings
 * writes that state out as text, and ExpectAFreshLoginToAgree compares the text before and after a
 * restart, so a change made on the client alone shows up as a difference. Arrange works the other
 * way: it changes the server's account and signs in again to bring the change to the client.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <sstream>

#include "base/Format.h"
#include "engine/figure/Particles.h"
#include "engine/inspect/Inspect.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "frame/ErrorList.h"
#include "frame/Main.h"
#include "frame/Text.h"
#include "growth/CharCard.h"
#include "growth/CharCardInfoSlot.h"
#include "growth/CharCardWindow.h"
#include "growth/SellCharWindow.h"
#include "lobby/heroes/HeroList.h"
#include "lobby/inn/INNWindowManager.h"
#include "net/UserData.h"
#include "server/LocalServer.h"
#include "server/core/Backend.h"
#include "tables/CharacterManager.h"
#include "tables/data/GrowthRules.h"
#include "tools/drive/Driver.h"

namespace crownlane {
namespace {

/// All that growing can change, as the client holds it.
std::vector<std::string> Holdings() {
    const UserData& user = *Main::m_UserData;
    // The first line holds the values of the whole account. One line per hero follows in roster
    // order, so a fresh login must also bring the heroes back in the same order.
    std::vector lines{Format("gold {0}, rubies {1}, feathers {2}, main hero {3}", user.m_GoldController.GetValue(),
                             user.m_JewelController.GetValue(),
                             Main::m_GameTableManager->Find_SUT_Table(kBlackFeatherStone)->m_CurCnt,
                             user.m_UserInfo.m_CurExpCharTableIndex)};
    for (const HeroPtr& hero : Main::m_CharacterManager->m_CharInven) {
        // The piece count and the album mark sit on the kind's record, so heroes of one kind
        // repeat the same two figures here.
        lines.push_back(WireText(std::array{hero->m_UniqueIndex, hero->m_CharIndex, hero->m_CurExp, hero->m_CurGrade,
                                            hero->m_SkillLevel, hero->m_PassiveIndex, hero->m_EnchantLevel,
                                            hero->pCHT->m_CharCardCnt, hero->pCHT->m_InAlbum}) +
                        Format(" options {0} {1}", WireText(hero->m_BuffIndex), WireText(hero->m_BuffValue)));
    }
    return lines;
}

class Growth : public testing::Test {
protected:
    /// The veteran's last heroes are spares of grade 1 without experience.
    static HeroPtr Spare(int fromEnd) { return Main::m_CharacterManager->m_CharInven.rbegin()[fromEnd]; }
    // Looks the hero up by its unique index, so the answer does not depend on the roster still
    // holding the same object.
    static bool Owns(const HeroPtr& hero) {
        return Main::m_CharacterManager->FindInvenChar(hero->m_UniqueIndex) != nullptr;
    }

    void ExpectAFreshLoginToAgree() {
        // The text must be taken before the restart, because Holdings reads whatever Main holds at
        // that moment.
        const std::vector<std::string> shown = Holdings();
        m_Driver.Run("restart\nlogin");
        EXPECT_EQ(Holdings(), shown);
    }

    /// Changes the account on the server, and signs in to it anew.
    void Arrange(const std::function<void(server::Call&)>& change) {
        // The account is found through the ID of the signed-in user, so a login has to come before
        // the first Arrange.
        m_Driver.GetServer().GetBackend().Act(std::stoi(Main::m_UserData->m_UserInfo.m_ID), change);
        m_Driver.Run("restart\nlogin");
    }

    // True when a visible label shows exactly the text of that number; a label that merely
    // contains it does not count.
    bool Says(int text) {
        return std::ranges::any_of(m_Driver.GetScene().Root().AllBelow<Label>(), [text](const Label* label) {
            return label->IsShown() && label->Text() == ErrorList::GetErrorText(text);
        });
    }

    Driver m_Driver{{.m_Veteran = true}};
};

TEST_F(Growth, AFreshLoginAgreesWithTheJourney) {
    std::stringstream journey;
    journey << std::ifstream(CROWNLANE_TESTS_DIR "/journeys/growth.txt").rdbuf();
    m_Driver.Run(journey.str());
    ExpectAFreshLoginToAgree();
}

TEST_F(Growth, ANewCardFlipsWithItsGradesArtAndTheGrandGradesKeepTheirOwnEffect) {
    m_Driver.Run("login");
    // Shows the card of the first hero kind with that default grade and samples it a tenth of a
    // second later. The result pairs whether 9408 is shown with the width of the particles below
    // 9405. The window is closed again, so the next call starts from a closed card.
    const auto revealOf = [this](int defaultGrade, int grade) {
        CharTable* kind = Main::m_GameTableManager->m_CHT.FindIf(
            [defaultGrade](const CharTable& kind) { return kind.IsHero() && kind.m_DefaultGrade == defaultGrade; });
        Main::m_CharCardWindow->OpenWindow(
            std::make_shared<CharInvenData>(
                CharInvenData{.m_CharIndex = kind->m_Index, .m_UniqueIndex = -1, .m_CurGrade = grade, .pCHT = kind}),
            /*showEffect=*/true, /*showStory=*/false);
        m_Driver.Play(0.1);
        Node& flip = *FindNode(m_Driver.GetScene(), "9405");
        const bool isGrand = FindNode(m_Driver.GetScene(), "9408")->IsShown();
        // A hidden flip counts as width 0, which is why grade 7 can be compared with exactly 0.0f
        // below.
        const float width = flip.IsShown() ? flip.FindBelow<Particles>()->Bounds().Size().x : 0;
        Main::m_CharCardWindow->CloseWindow();
        return std::pair(isGrand, width);
    };
    const auto [firstGrand, firstWidth] = revealOf(1, 1);
    const auto [fifthGrand, fifthWidth] = revealOf(5, 5);
    EXPECT_FALSE(firstGrand || fifthGrand);
    EXPECT_GT(fifthWidth, firstWidth);
    EXPECT_EQ(revealOf(7, 7), std::pair(true, 0.0f));
}

TEST_F(Growth, AReplyRemovesTheHeroesThatWereSentAndTheInnForgetsThem) {
    // The reply to the sale is held back by 2, and Play(3) below outlasts it. In between, the
    // window can be closed and another hero picked while the request is still on its way.
    m_Driver.Run("login\ntap 6103\ntalk\ntap 9826\ntalk\ndelay sellchar 2");
    const HeroPtr sold = Spare(0), pickedLater = Spare(1);
    // Puts the hero on the inn's card first, so that the later check can tell whether the inn let
    // go of it.
    Main::m_INNWindowManager->UpdateCharInfo(sold);
    SellCharWindow& sale = *Main::m_SellCharWindow;
    sale.AddResourceChar(sold);
    sale.ClickEnchantBtn();
    sale.CloseWindow();
    // Picked after the sale was sent. If the reply removed whatever is listed when it arrives,
    // instead of what was sent, this hero would disappear too.
    sale.AddResourceCharSummonWindow(pickedLater);
    m_Driver.Play(3);

    EXPECT_FALSE(Owns(sold));
    EXPECT_TRUE(Owns(pickedLater));
    EXPECT_NE(Main::m_INNWindowManager->m_CharCardInfoSlot->m_pCharInvenData, sold);
    ExpectAFreshLoginToAgree();
}

TEST_F(Growth, AnAutomaticSaleSparesHeroesThatAreNoLongerFree) {
    m_Driver.Run("login");
    const HeroPtr free = Spare(0), locked = Spare(1), stored = Spare(2), fielded = Spare(3), gone = Spare(4);
    SellCharWindow& sale = *Main::m_SellCharWindow;
    for (const HeroPtr& hero : {free, locked, stored, fielded, gone}) sale.AddResourceCharSummonWindow(hero);
    // The heroes change after they were listed, so checks made while adding them cannot be enough:
    // the sale has to look at each one again. Each of the four is unfit in a different way:
    // locked, stored, in the lineup, or no longer in the roster.
    locked->m_isLock = CharInvenData::kLocked;
    stored->m_isLock = CharInvenData::kStored;
    Main::m_CharacterManager->SetCharacter(0, fielded, false);
    Main::m_CharacterManager->RemoveChar(gone->m_UniqueIndex);

    sale.m_NoOpenWindow = true;
    sale.ClickEnchantBtn();
    // Read before Settle, so this is the list as the click itself left it, with the four others
    // already dropped.
    EXPECT_EQ(sale.m_ResourceCharList, std::vector{free});
    m_Driver.Settle();
    EXPECT_FALSE(Owns(free));
    EXPECT_FALSE(sale.m_isVisible);
}

TEST_F(Growth, TheSaleListsTheMostExperiencedFirstUpToTheLargestExperience) {
    m_Driver.Run("login");
    const HeroPtr seasoned = Spare(0);
    // The largest int is the hard case for a sort: adding 1 to it in int, or subtracting a
    // negative number from it, overflows, and the most experienced hero could end up last.
    seasoned->m_CurExp = std::numeric_limits<int>::max();
    Main::m_SellCharWindow->OpenWindow();
    m_Driver.Settle();
    const HeroList* candidates = FindNode(m_Driver.GetScene(), "1505")->FindBelow<HeroList>();
    // Calling front() on an empty list is undefined, so the test has to stop here rather than go
    // on.
    ASSERT_TRUE(candidates && !candidates->Heroes().empty());
    EXPECT_EQ(candidates->Heroes().front(), seasoned);
}

TEST_F(Growth, OnlyTheRostersOwnRecordCanBeGrown) {
    m_Driver.Run("login");
    const HeroPtr own = Main::m_CharacterManager->GetCharacter(0);
    // The second hero is a copy that equals the first in every field, unique index included. Since
    // hero == own compares the pointers, the controls must follow the identity of the record and
    // not its index.
    for (const HeroPtr& hero : {own, std::make_shared<CharInvenData>(*own)}) {
        Main::m_CharCardWindow->OpenWindow(hero, false, false);
        m_Driver.Settle();
        for (const char* control : {"9401/Buttons", "9401/Lock", "9401/PassiveOpen"}) {
            EXPECT_EQ(m_Driver.Shows(control), hero == own) << control;
        }
    }
}

TEST_F(Growth, ACardWonInBattleClosesItselfAndOpensTheResult) {
    m_Driver.Run("login");
    const HeroPtr hero = std::make_shared<CharInvenData>(*Spare(0));
    hero->m_RuneIndexes = {0, 1, 2, CharInvenData::kNone, CharInvenData::kNone};
    CharCardWindow& card = *Main::m_CharCardWindow;
    card.OpenWindow(hero, true, false);
    card.m_ResultOpen = true;
    card.fCloseTime = CharCardWindow::kResultSeconds;
    // The card must still be open after 2.5 seconds and closed one second later, which brackets
    // the moment it closes by itself.
    m_Driver.Run("wait 2.5\ncheck");
    EXPECT_TRUE(card.m_isVisible);
    m_Driver.Play(1);
    EXPECT_FALSE(card.m_isVisible);
    EXPECT_TRUE(Main::m_StageResultWindow.IsOpen());
}

TEST_F(Growth, EightyPiecesMakeAHero) {
    m_Driver.Run("login");
    const int kind = Main::m_CharacterManager->GetCharacter(0)->m_CharIndex;
    // Twice 80 less one is 159 pieces. That pays for one hero and leaves 79, one short of a
    // second, so the roster may grow by just one although Make is tapped twice.
    Arrange([kind](server::Call& call) { call.account.m_Belongings.m_CardPieces.Set(kind, 2 * kPiecesPerHero - 1); });
    const size_t owned = Main::m_CharacterManager->m_CharInven.size();
    Main::m_CharCard->OpenWindow(kind);
    m_Driver.Settle();
    m_Driver.Run("expect 31810 *159 / 80\ncheck\ntap 14603\ntap 6170\ntap 9400/Make\ntap 9400/Make");
    EXPECT_EQ(Main::m_CharacterManager->m_CharInven.size(), owned + 1);
    ExpectAFreshLoginToAgree();
}

TEST_F(Growth, RubiesPayForAPassiveResetAndForAnEnchantThatFails) {
    m_Driver.Run("login");
    Arrange([](server::Call& call) {
        call.account.m_Belongings.m_CardPieces = {};
        // Every hero is set one level below the maximum, so whichever one the taps open stands at
        // the level that the enchant below expects.
        for (auto& [uniqueIndex, hero] : call.account.m_Heroes) hero.m_EnchantLevel = kMaxEnchantLevel - 1;
    });
    // Taken after Arrange, which restarts the client. Being a reference, it gives the current
    // balance at each reading.
    const auto& rubies = Main::m_UserData->m_JewelController;
    m_Driver.Run("tap 6103\ntalk\ntap 9890/5\ntap 9809/PassiveTab\ntap 9809/PassiveOpen");
    const std::int64_t beforeReset = rubies.GetValue();
    m_Driver.Run("tap 9809/PassiveReset\ncheck\ntap 1301\nuntil 9809/PassiveOpen");
    // A second reading keeps the price of the reset out of the enchant's check, which expects an
    // exact amount.
    const std::int64_t beforeEnchant = rubies.GetValue();
    EXPECT_LT(beforeEnchant, beforeReset);

    // One try in eight succeeds at this level; with the driver's seed this one does not.
    m_Driver.Run("tap 9809/Enchant\ntap 14737\ntap 1301");
    EXPECT_TRUE(Says(Text::HeroEnchantFailed));
    EXPECT_FALSE(Main::m_CharCardWindow->m_isVisible);
    // The price is gone although the enchant failed.
    EXPECT_EQ(rubies.GetValue(), beforeEnchant - kMasteryRubyPrice);
    ExpectAFreshLoginToAgree();
}

TEST_F(Growth, FindPiecesLeadsToTheEliteBossOnceItCanBeReached) {
    const auto findPieces = [this] {
        const GameTableManager& tables = *Main::m_GameTableManager;
        // Works on a copy, so the roster's hero keeps its kind. The index and pCHT must change
        // together, or the card would mix two kinds.
        const HeroPtr hero = std::make_shared<CharInvenData>(*Spare(0));
        hero->m_CharIndex = tables.Find_WMT_Table(0)->m_DropCardIndex;
        hero->pCHT = tables.Find_CHT_Table(hero->m_CharIndex);
        Main::m_CharCardWindow->OpenWindow(hero, false, false);
        m_Driver.Settle();
        m_Driver.Run("tap 9407");
    };
    m_Driver.Run("login");
    // 698 is one short of the 699 set further down. The refusal here and the way through there fix
    // the limit to a single stage.
    Arrange([](server::Call& call) { call.account.m_Progress.m_MaxClearNormalStage = 698; });
    findPieces();
    EXPECT_TRUE(Says(Text::PiecesNeedAllStages));

    Arrange([](server::Call& call) {
        call.account.m_Progress.m_MaxClearNormalStage = 699;
        call.account.m_Progress.m_MaxClearEliteStage = 8;
    });
    m_Driver.Run("tap 6103\ntalk");
    findPieces();
    m_Driver.Run("until 14500\ncheck\ntap 14525\nuntil 8540");
    EXPECT_FALSE(Main::m_INNWindowManager->m_isVisible);
}

/// Only the end of an elite boss fight opens it, which no journey plays.
TEST(PiecePopUp, PassesTheScreenCheckInEachLanguage) {
    for (const char* language : {"ko", "en", "ja"}) {
        // Language and screen size are given when a driver is built, so each language needs a
        // driver of its own.
        Driver driver({.m_Veteran = true, .m_Language = language, .m_Size = {1024, 768}});
        driver.Run("login");
        Main::m_CharCard->OpenWindow(Main::m_CharacterManager->GetCharacter(0)->m_CharIndex);
        driver.Settle();
        driver.Run("check");
    }
}

}  // namespace
}  // namespace crownlane
