#include "modes/tower/InstallTower.h"

#include "battle/stage/Stage.h"
#include "frame/Main.h"
#include "frame/MessageBoxManager.h"
#include "modes/tower/TestTowerResultWindow.h"
#include "modes/tower/TestTowerWindow.h"
#include "net/PHPServerLayer.h"

namespace crownlane {

void InstallTower(Node& parent) {
    TestTowerWindow& tower = Install(parent, Main::m_TestTowerWindow, "TestTowerWindow");
    TestTowerResultWindow& result = Install(parent, Main::m_TestTowerResultWindow, "TestTowerResultWindow");
    Install(parent, Main::m_TestTowerRevivalWindow, "TestTowerRevivalWindow");

    PHPServerLayer& server = *Main::m_PHPServerLayer;
    server.On("testtowerranking", tower, &TestTowerWindow::RES_testtowerranking);
    server.On("starttesttower", tower, &TestTowerWindow::RES_starttesttower);
    server.On("endtesttower", tower, &TestTowerWindow::RES_endtesttower);
    Main::m_MessageBoxManager->OnYes(GameMessageType::EnterTestTower,
                                     [&tower] { tower.Start(tower.REQ_starttesttower()); });

    BattleMode& battle = Main::m_Stage->Mode(StageType::TestTower);
    battle.m_OpenFloor = [&tower](bool won) { return tower.OpenFloorAfter(won); };
    battle.m_EndRequest = [&tower] { return tower.REQ_endtesttower(); };
    battle.m_IsResultShown = [&result] { return result.m_isVisible; };
    battle.m_OpenWindow = [&tower] { tower.OpenWindow(); };
}

}  // namespace crownlane
