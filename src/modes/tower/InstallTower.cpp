#include "modes/tower/InstallTower.h"

#include "frame/Main.h"
#include "modes/tower/TestTowerResultWindow.h"
#include "modes/tower/TestTowerWindow.h"
#include "net/PHPServerLayer.h"

namespace crownlane {

void InstallTower(Node& parent) {
    TestTowerWindow& tower = Install(parent, Main::m_TestTowerWindow, "TestTowerWindow");
    Install(parent, Main::m_TestTowerResultWindow, "TestTowerResultWindow");
    Install(parent, Main::m_TestTowerRevivalWindow, "TestTowerRevivalWindow");

    // The ranking and the start are the family's; the end is the tower's own.
    PHPServerLayer& server = *Main::m_PHPServerLayer;
    server.On("testtowerranking", tower, &RankedWindow::RES_Ranking);
    server.On("starttesttower", tower, &RankedWindow::RES_Start);
    server.On("endtesttower", tower, &TestTowerWindow::RES_endtesttower);
}

}  // namespace crownlane
