/*
 * Creates the windows of the two server wars and connects server replies to them. Each war has its
 * own connection for the table of targets, while fee and reward replies arrive through the shared
 * game server layer. Windows come first, because the handlers are tied to the objects that Install
 * returns.
 */
#include "wars/siege/ServerBattleInstall.h"

#include "engine/scene/Node.h"
#include "frame/Main.h"
#include "net/PHPServerLayer.h"
#include "net/ServerConnection.h"
#include "wars/siege/Server5WinBattleInfoWindow.h"
#include "wars/siege/Server5WinBattleMapWindow.h"
#include "wars/siege/ServerBattleInfoWindow.h"
#include "wars/siege/ServerBattleMapWindow.h"
#include "wars/siege/ServerBattleMember.h"
#include "wars/siege/ServerBattleResultWindow.h"

namespace crownlane {

void InstallServerBattle(Node& parent) {
    ServerBattleMapWindow& map = Install(parent, Main::m_ServerBattleMapWindow, "ServerBattleMapWindow");
    ServerBattleInfoWindow& detail = Install(parent, Main::m_ServerBattleInfoWindow, "ServerBattleInfoWindow");
    Install(parent, Main::m_ServerBattleResultWindow, "ServerBattleResultWindow");
    // Both wars use this command name; they do not clash because each registers it on its own
    // connection.
    Main::m_PHPServerBattle->On("getazittableinfo", map, &ServerBattleMapWindow::RES_getazittableinfo);
    InstallSiege(kServerBattle);

    PHPServerLayer& game = *Main::m_PHPServerLayer;
    // Each name must equal the one its REQ_ method sends, or the reply will not reach its handler.
    game.On("comsumeserverbattleregruby", detail, &ServerBattleInfoWindow::RES_comsumeserverbattleregruby);
    game.On("getserverbattlereward", detail, &ServerBattleInfoWindow::RES_getserverbattlereward);
    game.On("endserverbattle", detail, &ServerBattleInfoWindow::RES_endserverbattle);
    game.On("getserverbattleserverreward", map, &ServerBattleMapWindow::RES_getserverbattleserverreward);
}

void InstallServer5WinBattle(Node& parent) {
    Server5WinBattleMapWindow& map = Install(parent, Main::m_Server5WinBattleMapWindow, "Server5WinBattleMapWindow");
    Server5WinBattleInfoWindow& detail =
        Install(parent, Main::m_Server5WinBattleInfoWindow, "Server5WinBattleInfoWindow");
    Install(parent, Main::m_Server5WinBattleResultWindow, "Server5WinBattleResultWindow");
    Main::m_PHPServer5WinBattle->On("getazittableinfo", map, &Server5WinBattleMapWindow::RES_getazittableinfo);
    InstallSiege(kServer5WinBattle);

    PHPServerLayer& game = *Main::m_PHPServerLayer;
    // The board's handlers are named like the throne ones, but belong to another class and are
    // registered under the board's own commands, so both wars can share the game server layer.
    game.On("comsumeserver5winbattleregruby", detail, &Server5WinBattleInfoWindow::RES_comsumeserverbattleregruby);
    game.On("getserver5winbattlereward", detail, &Server5WinBattleInfoWindow::RES_getserverbattlereward);
    game.On("getserver5winbattleserverreward", map, &Server5WinBattleMapWindow::RES_getserverbattleserverreward);
}

}  // namespace crownlane
