/*
 * Drives tower climbs from the hub to their end and compares three views of them: the battle's
 * running record, the end request that the client sends and the result window. Climb brings a test
 * into the first floor's battle and discards the requests sent on the way. After that the tests
 * win, lose or give up floors, and EndRequest picks the report out of the traffic. Floors are
 * counted from 0 in the tables, so the number of floors cleared is also the index of the next
 * floor.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/field/BattleManager.h"
#include "battle/stage/Stage.h"
#include "frame/Main.h"
#include "lobby/deck/DeckWindowManager.h"
#include "modes/tower/TestTowerWindow.h"
#include "net/UserData.h"
#include "tables/data/GameTableManager.h"
#include "tables/data/TowerRules.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Wiretap.h"

namespace crownlane {
namespace {

using testing::HasSubstr;

class TowerTest : public testing::Test {
protected:
    /// Through the hub to the first floor's battle.
    void Climb() {
        m_Driver.Run("login\nwait 2\ntap 6113\ntap 15315\nuntil 13900\ntap 13907\nuntil 14500\ntap 14580\ntap 14525");
        m_Driver.Run("tap 1301\nuntil 8500");
        // A fatal assertion leaves this helper but not the test that called it, and it compiles
        // only because the helper returns void.
        ASSERT_TRUE(IsPlayingWithin(10));
        // Drops the requests of the way here, so that a later EndRequest looks at the climb's own
        // traffic.
        m_Driver.GetWiretap().TakeRequests();
    }

    bool IsPlayingWithin(double seconds) {
        return m_Driver.PlayUntil([] { return Main::m_Stage->GetState() == GAMEROOMSTATE::PLAYING; }, seconds);
    }

    /// The end request of the climb, once the tap has sent it.
    std::string EndRequest() {
        // Taking the requests uses them up, so a test has to keep the result if it needs it twice.
        // An empty string means that no end was sent.
        for (const std::string& request : m_Driver.GetWiretap().TakeRequests()) {
            if (request.find(R"("select":"endtesttower")") != std::string::npos) return request;
        }
        return "";
    }

    static int CodeOf(int floor) { return Main::m_GameTableManager->Find_TST_Table(floor)->m_iCode; }

    Driver m_Driver{{.m_Veteran = true}};
};

TEST_F(TowerTest, AClimbKeepsOneStartRecordAcrossFloorsAndReportsTheFloorsCleared) {
    Climb();
    const BattleManager& battle = *Main::m_BattleManager;
    const TestTowerWindow& tower = *Main::m_TestTowerWindow;
    // Both values are noted before the first win. A new record on a later floor would change the
    // count or the start time.
    const int records = battle.m_StartRecordCnt;
    const float started = battle.m_ClientStageStartInfo.m_PlayStartTime;

    ASSERT_TRUE(m_Driver.PlayUntil([&] { return tower.m_CurTestTowerFloor == 1; }, 120));
    const std::int64_t damage = battle.m_ClientStageStartInfo.m_TotalAttackValue;
    EXPECT_GT(damage, 0);
    // The floor counter rises at the win, while the next battle is still to come, so the table row
    // is checked once play has resumed.
    ASSERT_TRUE(IsPlayingWithin(10));
    EXPECT_EQ(tower.m_CurTST->m_iIndex, 1);

    // A lost floor starts again, and the climb's record runs on through both.
    Main::m_BattleManager->SetAllDie(true);
    // Waits for the restart first. The state may still be PLAYING just after the defeat, and the
    // next wait would then end at once without a new battle.
    ASSERT_TRUE(m_Driver.PlayUntil([] { return Main::m_Stage->GetState() == GAMEROOMSTATE::READY; }, 10));
    ASSERT_TRUE(IsPlayingWithin(10));
    EXPECT_EQ(tower.m_CurTestTowerFloor, 1);
    EXPECT_EQ(tower.m_CurTST->m_iIndex, 1);
    EXPECT_EQ(battle.m_StartRecordCnt, records);
    EXPECT_EQ(battle.m_ClientStageStartInfo.m_PlayStartTime, started);
    EXPECT_GE(battle.m_ClientStageStartInfo.m_TotalAttackValue, damage);

    m_Driver.Run("tap 8580\ntap 14206\nuntil 14100");
    // One floor was won, so the score is 1, and the code is that of index 1, the floor being
    // fought when the climb was given up.
    EXPECT_THAT(EndRequest(), testing::AllOf(HasSubstr(R"("PremiumRevival":"0")"), HasSubstr(R"("AttackPoint":"1")"),
                                             HasSubstr(R"("Code":")" + std::to_string(CodeOf(1)) + '"')));
    m_Driver.Run("expect 14103 Floor 1\nexpect 14113 1");
}

TEST_F(TowerTest, ThePaidGiveUpNeedsAThousandRubiesAndTheWindowLeavesTheBattleRunning) {
    Climb();
    // One ruby short of the price: the tap must leave the window open and send nothing.
    Main::m_UserData->m_JewelController.SetValue(kPremiumRevivalPrice - 1);
    m_Driver.Run("tap 8580\nexpect 14207 Challenge Floor 1\ntap 14204\nuntil 14200");
    EXPECT_EQ(EndRequest(), "");

    // Its close button and the back key leave the battle as it was.
    m_Driver.Run("tap 14208\ngone 14200\nback\nuntil 14200\nback\ngone 14200");
    EXPECT_NE(Main::m_Stage->GetState(), GAMEROOMSTATE::SHOWLEVELUP);

    // Given up in the second after a win, the floor won counts.
    Main::m_UserData->m_JewelController.SetValue(kPremiumRevivalPrice);
    ASSERT_TRUE(m_Driver.PlayUntil([] { return Main::m_Stage->GetState() == GAMEROOMSTATE::STAGECLEAR; }, 120));
    // In STAGECLEAR the counter has not moved yet. On the first floor it is still 0, and the floor
    // just won makes it 1.
    const int cleared = Main::m_TestTowerWindow->m_CurTestTowerFloor + 1;
    m_Driver.Run("back\ntap 14204\nuntil 14100");
    EXPECT_THAT(EndRequest(), testing::AllOf(HasSubstr(R"("PremiumRevival":"1")"),
                                             HasSubstr(R"("AttackPoint":")" + std::to_string(cleared) + '"'),
                                             HasSubstr(R"("Code":")" + std::to_string(CodeOf(cleared)) + '"')));
    m_Driver.Run("back\nexpect 14100 *");
}

TEST_F(TowerTest, TheLastFloorEndsTheClimbAndThePreviewStartsAgainAtTheFirst) {
    Climb();
    TestTowerWindow& tower = *Main::m_TestTowerWindow;
    const int floors = TowerFloorCount(*Main::m_GameTableManager);
    // As if the battle on the floor were the last one's.
    tower.m_CurTestTowerFloor = floors - 1;
    tower.m_CurTST = Main::m_GameTableManager->Find_TST_Table(floors - 1);
    EXPECT_FALSE(Main::m_Stage->Mode(StageType::TestTower).m_OpenFloor(true));
    EXPECT_EQ(tower.m_CurTestTowerFloor, floors);

    Main::m_Stage->SetState(GAMEROOMSTATE::SHOWLEVELUP);
    m_Driver.Run("until 14100 10");
    EXPECT_THAT(EndRequest(), HasSubstr(R"("AttackPoint":")" + std::to_string(floors) + '"'));

    m_Driver.Run("tap 14101\nuntil 13900\ntap 13907\nuntil 14500");
    // The deck window's stage must again carry the monster group index of floor 0, not that of the
    // floor where the climb ended.
    EXPECT_EQ(Main::m_DeckWindowManager->m_pSST->m_iMGT_Index,
              Main::m_GameTableManager->Find_TST_Table(0)->m_iMGT_Index);
}

TEST_F(TowerTest, AnEndCreditsTheRunePiecesItReports) {
    Climb();
    const MaterialItemTable& pieces = *Main::m_GameTableManager->Find_MIT_Table(MaterialItemTable::kRunePiece);
    const int owned = pieces.m_CurCnt;
    // The fifth value, 200, becomes the enchant stone total, while the seventh, 5, is added to the
    // rune pieces already owned. The window shows the second, third and last three values.
    m_Driver.Run("reply endtesttower endtesttower?1&`9`4`2`100`200`300`5`6`7&\ntap 8580\ntap 14206\nuntil 14100");
    EXPECT_EQ(pieces.m_CurCnt, owned + 5);
    EXPECT_EQ(Main::m_UserData->m_EnchantStoneController.GetValue(), 200);
    m_Driver.Run("expect 14102 4\nexpect 14103 Floor 2\nexpect 14111 6\nexpect 14112 7\nexpect 14113 5");
}

}  // namespace
}  // namespace crownlane
