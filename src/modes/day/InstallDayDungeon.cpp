/*
 * Creates the weekday dungeon's two windows and connects them to the server's replies, the price
 * box and the battle's mode table. From then on the stage reaches this mode through the callbacks
 * set here.
 */
#include "modes/day/InstallDayDungeon.h"

#include "battle/stage/Stage.h"
#include "engine/scene/Node.h"
#include "frame/Main.h"
#include "frame/MessageBoxManager.h"
#include "modes/day/DayDungeonResultWindow.h"
#include "modes/day/DayDungeonWindow.h"
#include "net/PHPServerLayer.h"

namespace crownlane {

void InstallDayDungeon(Node& parent) {
    DayDungeonWindow& window = Install(parent, Main::m_DayDungeonWindow, "DayDungeonWindow");
    DayDungeonResultWindow& result = Install(parent, Main::m_DayDungeonResultWindow, "DayDungeonResultWindow");

    // The server layer, message boxes and stage are dereferenced here, so they must exist before
    // this call.
    PHPServerLayer& server = *Main::m_PHPServerLayer;
    server.On("startdaydungeon", window, &DayDungeonWindow::RES_StartDayDungeon);
    server.On("daydungeonclear", result, &DayDungeonResultWindow::RES_DayDungeonClear);
    // The window is captured by reference, here and below, so both windows must outlive these
    // handlers.
    Main::m_MessageBoxManager->OnYes(GameMessageType::EnterDayDungeon, [&window] { window.EnterStage(); });

    BattleMode& mode = Main::m_Stage->Mode(StageType::DayDungeon);
    mode.m_StartRequest = [] { return Main::m_DayDungeonWindow->REQ_StartDayDungeon(); };
    mode.m_EndRequest = [] { return Main::m_DayDungeonWindow->REQ_DayDungeonClear(); };
    mode.m_LinkResultCard = [](Heron* unit, int card) { Main::m_DayDungeonResultWindow->LinkStateWindow(unit, card); };
    mode.m_IsResultShown = [&result] { return result.m_isVisible; };
    mode.m_OpenWindow = [&window] { window.OpenWindow(); };
}

}  // namespace crownlane
