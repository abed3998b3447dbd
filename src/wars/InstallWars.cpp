/*
 * Builds the windows and managers of the war modes and joins them to the rest of the program. Each
 * one is installed with its pointer in Main, server replies are routed to its RES_ methods by
 * command name, and the PvP and Logbridge battle modes get callbacks for starting, ending and
 * returning to their window. Login data is then copied into the installed windows. The server
 * layer and the stage must exist before InstallWars runs, because both are used at once.
 */
#include "wars/InstallWars.h"

#include "base/Clock.h"
#include "battle/stage/Stage.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "frame/CommonFuctions.h"
#include "frame/Main.h"
#include "net/PHPServerLayer.h"
#include "protocol/LoginReply.h"
#include "wars/logbridge/LogBridgeManager.h"
#include "wars/logbridge/LogbridgeResultWindow.h"
#include "wars/logbridge/LogbridgeSimpleRankingWindow.h"
#include "wars/logbridge/LogbridgeWindow.h"
#include "wars/pvp/ChangePvPMessageWindow.h"
#include "wars/pvp/PVPManager.h"
#include "wars/pvp/PvPResultWindow.h"
#include "wars/pvp/PvPWindow.h"
#include "wars/siege/AzitInfoWindow.h"
#include "wars/siege/AzitMapWindow.h"
#include "wars/siege/AzitMember.h"
#include "wars/siege/AzitResultWindow.h"
#include "wars/siege/PrivateAzitInfoWindow.h"
#include "wars/siege/PrivateAzitMapWindow.h"
#include "wars/siege/PrivateAzitMember.h"
#include "wars/siege/PrivateAzitResultWindow.h"
#include "wars/siege/ServerBattleInstall.h"

namespace crownlane {

namespace {

// Runs on a login reply and writes through the Main pointers unchecked, so the hideout map, the
// PvP window and the Logbridge window must be installed by then.
void TakeLogin(const LoginReply& login) {
    AzitMapWindow& hideouts = *Main::m_AzitMapWindow;
    hideouts.m_AzitBattleState = login.m_AzitBattleState;
    hideouts.m_AzitBattleUniqueIndex = login.m_AzitBattleIndex;
    // The login brings both times as text, while the map keeps them as numbers.
    hideouts.m_NextAzitBattleTime = CommonFuctions::strToTime(login.m_AzitBattleStart);
    hideouts.m_NextAzitBattleEndTime = CommonFuctions::strToTime(login.m_AzitBattleEnd);

    PvPWindow& pvp = *Main::m_PvPWindow;
    pvp.m_LastPvPElapsedTime = login.m_SecondsSincePvP;
    // Both windows start counting from one and the same clock reading. The seconds since the last
    // PvP were counted up to the login, so time that passes later is measured from here.
    pvp.m_LastCheckTime = Main::m_LogbridgeWindow->m_LastCheckTime = pvp.GetPorts().m_Clock.Now();
}

void InstallPvP(Node& parent) {
    PvPWindow& window = Install(parent, Main::m_PvPWindow, "PvPWindow");
    PVPManager& manager = Install(parent, Main::m_PVPManager, "PVPManager");
    PvPResultWindow& result = Install(parent, Main::m_PvPResultWindow, "PvPResultWindow");
    ChangePvPMessageWindow& editor = Install(parent, Main::m_ChangePvPMessageWindow, "ChangePvPMessageWindow");

    PHPServerLayer& server = *Main::m_PHPServerLayer;
    // The name must be the command's exact name, since it is what ties a reply to its method.
    server.On("getpvpchairlist", window, &PvPWindow::RES_getpvpchairlist);
    server.On("resetpvpattacktime", window, &PvPWindow::RES_resetpvpattacktime);
    server.On("startpvp", manager, &PVPManager::RES_StartPVP);
    server.On("endpvp", manager, &PVPManager::RES_EndPVP);
    server.On("changepvpmessage", editor, &ChangePvPMessageWindow::RES_changepvpmessage);

    BattleMode& battle = Main::m_Stage->Mode(StageType::PVP);
    // Capturing a local reference by reference is sound here: the lambda refers to the installed
    // object, not to the local name, so it outlives this function. The object itself must live as
    // long as the stage can call the mode.
    battle.m_StartRequest = [&manager] { return manager.REQ_StartPVP(); };
    battle.m_EndRequest = [&manager] { return manager.REQ_EndPVP(); };
    // Read at each call, so the stage sees the window's present visibility and not its state at
    // installation.
    battle.m_IsResultShown = [&result] { return result.m_isVisible; };
    battle.m_OpenWindow = [&window] { window.OpenWindow(); };
}

void InstallLogbridge(Node& parent) {
    LogbridgeWindow& window = Install(parent, Main::m_LogbridgeWindow, "LogbridgeWindow");
    LogBridgeManager& manager = Install(parent, Main::m_LogBridgeManager, "LogBridgeManager");
    LogbridgeResultWindow& result = Install(parent, Main::m_LogbridgeResultWindow, "LogbridgeResultWindow");
    LogbridgeSimpleRankingWindow& ranking =
        Install(parent, Main::m_LogbridgeSimpleRankingWindow, "LogbridgeSimpleRankingWindow");

    PHPServerLayer& server = *Main::m_PHPServerLayer;
    server.On("getlogbridgeinfo", window, &LogbridgeWindow::RES_getlogbridgeinfo);
    server.On("getlogbridgereward", window, &LogbridgeWindow::RES_getlogbridgereward);
    server.On("resetlogbridgeattackcnt", window, &LogbridgeWindow::RES_resetlogbridgeattackcnt);
    server.On("getlogbridgeenemycharinfo", manager, &LogBridgeManager::RES_getlogbridgeenemycharinfo);
    server.On("startlogbridge", manager, &LogBridgeManager::RES_startlogbridge);
    server.On("endlogbridge", manager, &LogBridgeManager::RES_endlogbridge);
    server.On("logbridgeranking", ranking, &LogbridgeSimpleRankingWindow::RES_logbridgeranking);

    // The same four hooks as for PvP, set on the mode of the Logbridge stage, so the stage can run
    // either battle without knowing its manager.
    BattleMode& battle = Main::m_Stage->Mode(StageType::LogBridge);
    battle.m_StartRequest = [&manager] { return manager.REQ_startlogbridge(); };
    battle.m_EndRequest = [&manager] { return manager.REQ_endlogbridge(); };
    battle.m_IsResultShown = [&result] { return result.m_isVisible; };
    battle.m_OpenWindow = [&window] { window.OpenWindow(); };
}

void InstallPrivateHideouts(Node& parent) {
    PrivateAzitMapWindow& map = Install(parent, Main::m_PrivateAzitMapWindow, "PrivateAzitMapWindow");
    Install(parent, Main::m_PrivateAzitInfoWindow, "PrivateAzitInfoWindow");
    Install(parent, Main::m_PrivateAzitResultWindow, "PrivateAzitResultWindow");
    // The command name comes from the kPrivateHideouts record, where the clan hideouts use a
    // literal; a changed name there moves this route along with it.
    Main::m_PHPServerLayer->On(kPrivateHideouts.m_Commands.m_Table, map, &PrivateAzitMapWindow::RES_getazittableinfo);
    InstallSiege(kPrivateHideouts);
}

}  // namespace

void InstallWars(Node& parent) {
    AzitMapWindow& hideouts = Install(parent, Main::m_AzitMapWindow, "AzitMapWindow");
    Install(parent, Main::m_AzitInfoWindow, "AzitInfoWindow");
    PHPServerLayer& server = *Main::m_PHPServerLayer;
    server.On("getazittableinfo", hideouts, &AzitMapWindow::RES_getazittableinfo);
    Install(parent, Main::m_AzitResultWindow, "AzitResultWindow");
    InstallSiege(kClanHideouts);
    InstallPrivateHideouts(parent);
    InstallPvP(parent);
    InstallLogbridge(parent);
    InstallServerBattle(parent);
    InstallServer5WinBattle(parent);

    // Registered after every install above, so that a login finds the three windows that TakeLogin
    // fills.
    Main::m_PHPServerLayer->OnLogin(TakeLogin);
}

}  // namespace crownlane
