#include "wars/InstallWars.h"

#include "base/Clock.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "frame/CommonFuctions.h"
#include "frame/Main.h"
#include "net/PHPServerLayer.h"
#include "protocol/LoginReply.h"
#include "wars/AzitMapWindow.h"
#include "wars/LogbridgeWindow.h"
#include "wars/PvPWindow.h"

namespace crownlane {

namespace {

void TakeLogin(const LoginReply& login) {
    AzitMapWindow& hideouts = *Main::m_AzitMapWindow;
    hideouts.m_AzitBattleState = login.m_AzitBattleState;
    hideouts.m_AzitBattleUniqueIndex = login.m_AzitBattleIndex;
    hideouts.m_NextAzitBattleTime = CommonFuctions::strToTime(login.m_AzitBattleStart);
    hideouts.m_NextAzitBattleEndTime = CommonFuctions::strToTime(login.m_AzitBattleEnd);

    PvPWindow& pvp = *Main::m_PvPWindow;
    pvp.m_LastPvPElapsedTime = login.m_SecondsSincePvP;
    pvp.m_LastCheckTime = Main::m_LogbridgeWindow->m_LastCheckTime = pvp.GetPorts().m_Clock.Now();
}

}  // namespace

void InstallWars(Node& parent) {
    Install(parent, Main::m_AzitMapWindow, "AzitMapWindow");
    Install(parent, Main::m_PvPWindow, "PvPWindow");
    Install(parent, Main::m_LogbridgeWindow, "LogbridgeWindow");

    Main::m_PHPServerLayer->OnLogin(TakeLogin);
}

}  // namespace crownlane
