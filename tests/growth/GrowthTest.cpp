#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "base/Format.h"
#include "frame/Main.h"
#include "growth/CharCard.h"
#include "growth/CharCardInfoSlot.h"
#include "growth/CharCardWindow.h"
#include "growth/SellCharWindow.h"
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
    std::vector lines{Format("gold {0}, rubies {1}, feathers {2}, main hero {3}", user.m_GoldController.GetValue(),
                             user.m_JewelController.GetValue(),
                             Main::m_GameTableManager->Find_SUT_Table(kBlackFeatherStone)->m_CurCnt,
                             user.m_UserInfo.m_CurExpCharTableIndex)};
    for (const HeroPtr& hero : Main::m_CharacterManager->m_CharInven) {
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
    static bool Owns(const HeroPtr& hero) {
        return Main::m_CharacterManager->FindInvenChar(hero->m_UniqueIndex) != nullptr;
    }

    void ExpectAFreshLoginToAgree() {
        const std::vector<std::string> shown = Holdings();
        m_Driver.Run("restart\nlogin");
        EXPECT_EQ(Holdings(), shown);
    }

    Driver m_Driver{{.m_Veteran = true}};
};

TEST_F(Growth, AFreshLoginAgreesWithTheJourney) {
    std::stringstream journey;
    journey << std::ifstream(CROWNLANE_TESTS_DIR "/journeys/growth.txt").rdbuf();
    m_Driver.Run(journey.str());
    ExpectAFreshLoginToAgree();
}

TEST_F(Growth, AReplyRemovesTheHeroesThatWereSentAndTheInnForgetsThem) {
    m_Driver.Run("login\ntap 6103\ntalk\ntap 9826\ntalk\ndelay sellchar 2");
    const HeroPtr sold = Spare(0), pickedLater = Spare(1);
    Main::m_INNWindowManager->UpdateCharInfo(sold);
    SellCharWindow& sale = *Main::m_SellCharWindow;
    sale.AddResourceChar(sold);
    sale.ClickEnchantBtn();
    sale.CloseWindow();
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
    locked->m_isLock = CharInvenData::kLocked;
    stored->m_isLock = CharInvenData::kStored;
    Main::m_CharacterManager->SetCharacter(0, fielded, false);
    Main::m_CharacterManager->RemoveChar(gone->m_UniqueIndex);

    sale.m_NoOpenWindow = true;
    sale.ClickEnchantBtn();
    EXPECT_EQ(sale.m_ResourceCharList, std::vector{free});
    m_Driver.Settle();
    EXPECT_FALSE(Owns(free));
    EXPECT_FALSE(sale.m_isVisible);
}

TEST_F(Growth, OnlyTheRostersOwnRecordCanBeGrown) {
    m_Driver.Run("login");
    const HeroPtr own = Main::m_CharacterManager->GetCharacter(0);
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
    m_Driver.Run("wait 2.5\ncheck");
    EXPECT_TRUE(card.m_isVisible);
    m_Driver.Play(1);
    EXPECT_FALSE(card.m_isVisible);
    EXPECT_TRUE(Main::m_StageResultWindow.IsOpen());
}

TEST_F(Growth, EightyPiecesMakeAHero) {
    m_Driver.Run("login");
    const int kind = Main::m_CharacterManager->GetCharacter(0)->m_CharIndex;
    m_Driver.GetServer().GetBackend().Act(std::stoi(Main::m_UserData->m_UserInfo.m_ID), [kind](server::Call& call) {
        call.account.m_Belongings.m_CardPieces.Set(kind, 2 * kPiecesPerHero - 1);
    });
    m_Driver.Run("restart\nlogin");
    const size_t owned = Main::m_CharacterManager->m_CharInven.size();
    Main::m_CharCard->OpenWindow(kind);
    m_Driver.Settle();
    m_Driver.Run("expect 31810 *159 / 80\ncheck\ntap 14603\ntap 6170\ntap 9400/Make\ntap 9400/Make");
    EXPECT_EQ(Main::m_CharacterManager->m_CharInven.size(), owned + 1);
    ExpectAFreshLoginToAgree();
}

}  // namespace
}  // namespace crownlane
