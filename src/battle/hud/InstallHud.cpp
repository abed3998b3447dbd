/*
 * Creates the battle's windows under one parent and connects them to the server replies, the
 * normal battle mode and the go-back hook. The server layer and the stage must exist beforehand,
 * since both are used here at once. The handlers keep references to the result and settings
 * windows, so those must live as long as the handlers can be called.
 */
#include "battle/hud/InstallHud.h"

#include <functional>

#include "battle/hud/AutoWindow.h"
#include "battle/hud/EnemyDieDropItemManager.h"
#include "battle/hud/GameOverWindow.h"
#include "battle/hud/PauseWindow.h"
#include "battle/hud/StageResultWindow.h"
#include "battle/hud/StageWindowManager.h"
#include "battle/stage/Stage.h"
#include "frame/Main.h"
#include "modes/map/StageListWindow.h"
#include "modes/map/WorldMapWindow.h"
#include "net/PHPServerLayer.h"
#include "protocol/LoginReply.h"

namespace crownlane {

void InstallHud(Node& parent) {
    Install(parent, Main::m_StageWindowManager, "StageWindowManager");
    Install(parent, Main::m_PauseWindow, "PauseWindow");
    Install(parent, Main::m_GameOverWindow, "GameOverWindow");
    Install(parent, Main::m_EnemyDieDropItemManager, "EnemyDieDropItemManager").GetNode().SetLayer(Layer::BattleGround);
    StageResultWindow& result = Install(parent, Main::m_StageResultWindow, "StageResultWindow");
    AutoWindow& settings = Install(parent, Main::m_AutoWindow, "AutoWindow");

    PHPServerLayer& server = *Main::m_PHPServerLayer;
    server.On("stageclear", result, &StageResultWindow::RES_StageClear);
    server.On("changeautostate", settings, &AutoWindow::RES_ChangeAutoState);
    server.OnLogin([&settings](const LoginReply& login) { settings.LoadServerSetting(login.m_AutoSettings); });

    BattleMode& normal = Main::m_Stage->Mode(StageType::Normal);
    // PauseWindow::OpenWindow asks this, and refuses to open while it returns true.
    normal.m_IsResultShown = [&result] { return result.m_isVisible; };
    // PauseWindow::ClickGoBack runs this after it has set the lobby state and closed the menu.
    normal.m_OpenWindow = [] {
        Main::m_WorldMapWindow->OpenWindow();
        Main::m_StageListWindow->OpenWindow();
    };
    // False tells the caller that the current mode has no way back of its own and that nothing was
    // done.
    Main::m_Hooks.m_BattleGoesBack = [] {
        const std::function<void()>& goBack = Main::m_Stage->Mode().m_GoBack;
        if (goBack) goBack();
        return static_cast<bool>(goBack);
    };
}

}  // namespace crownlane
