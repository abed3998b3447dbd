#include "modes/tower/TestTowerResultWindow.h"

#include "battle/field/BattleManager.h"
#include "battle/hud/PauseWindow.h"
#include "battle/stage/Stage.h"
#include "engine/widgets/Label.h"
#include "frame/ErrorList.h"
#include "frame/Main.h"
#include "frame/ShowText.h"
#include "modes/tower/TestTowerBossData.h"
#include "modes/tower/TestTowerWindow.h"
#include "net/UserData.h"
#include "tables/data/TowerRules.h"

namespace crownlane {
namespace {

constexpr int kLobbyId = 14101;
constexpr int kRankId = 14102;
constexpr int kScoreId = 14103;
constexpr int kGainedEnchantStonesId = 14111;
constexpr int kGainedGoldId = 14112;
constexpr int kGainedRuneStonesId = 14113;

constexpr int kEnchantStonesId = 14201;
constexpr int kGoldId = 14202;
constexpr int kRuneStonesId = 14203;
constexpr int kPremiumId = 14204;
constexpr int kNormalId = 14206;
constexpr int kFloorId = 14207;

}  // namespace

void TestTowerResultWindow::InitGUI() { Bind(kLobbyId, &TestTowerResultWindow::ClickLobbyBtn); }

void TestTowerResultWindow::OpenWindow(const TestTowerBossData& data, const TowerGains& gains) {
    Window::OpenWindow();
    Find<Label>(kRankId).SetText(Format("{0}", data.m_iCurRanking));
    Find<Label>(kScoreId).SetText(FormatText(Text::TowerFloor, data.m_AttackPoint));
    if (!Main::m_TestTowerWindow->m_CurTST) return;
    Find<Label>(kGainedEnchantStonesId).SetText(Format("{0:N0}", gains.m_EnchantStones));
    Find<Label>(kGainedGoldId).SetText(Format("{0:N0}", gains.m_Gold));
    Find<Label>(kGainedRuneStonesId).SetText(Format("{0:N0}", gains.m_RuneStones));
}

void TestTowerResultWindow::ClickLobbyBtn() {
    CloseWindow();
    Main::m_PauseWindow->ClickGoBack();
}

void TestTowerRevivalWindow::InitGUI() {
    Bind(kPremiumId, &TestTowerRevivalWindow::ClickPremiumRevival);
    Bind(kNormalId, &TestTowerRevivalWindow::ClickNormalRevival);
}

void TestTowerRevivalWindow::OpenWindow() {
    UpdateWindow();
    Window::OpenWindow();
}

void TestTowerRevivalWindow::UpdateWindow() {
    const TestTowerTable* floor = Main::m_TestTowerWindow->m_CurTST;
    if (!floor) return;
    Find<Label>(kEnchantStonesId).SetText(Format("{0:N0}", floor->m_iRewardEnchantStone));
    Find<Label>(kGoldId).SetText(Format("{0:N0}", floor->m_iRewardGold));
    Find<Label>(kRuneStonesId).SetText(Format("{0:N0}", floor->m_iRewardRuneStone));
    Find<Label>(kFloorId).SetText(FormatText(Text::TowerCurrentFloor, floor->m_iIndex + 1));
}

void TestTowerRevivalWindow::ClickPremiumRevival() {
    if (!Main::m_UserData->m_JewelController.isEnoughValue(kPremiumRevivalPrice)) {
        return ShowText(Text::NotEnoughRubies);
    }
    GiveUp(1);
}

void TestTowerRevivalWindow::ClickNormalRevival() { GiveUp(0); }

void TestTowerRevivalWindow::GiveUp(int premium) {
    Stage& room = *Main::m_Stage;
    TestTowerWindow& tower = *Main::m_TestTowerWindow;
    using enum GAMEROOMSTATE;
    const GAMEROOMSTATE state = room.GetState();
    // After a loss the floor has begun again already, and in the other states the end is on its way.
    if (state != READY && state != INTRO && state != PLAYING && state != STAGECLEAR) return;
    tower.m_isPremiumRevival = premium;
    CloseWindow();
    // A floor that is won counts: the climb ends where the next floor would open.
    if (state == STAGECLEAR) {
        tower.m_isGiveUpAfterFloor = true;
        return;
    }
    Main::m_BattleManager->StageEnd();
    // The tower's waves stop on their own once the room has left PLAYING.
    room.SetState(SHOWLEVELUP);
}

}  // namespace crownlane
