/*
 * Puts the windows of the two server wars under a parent node and ties each server reply, by its
 * command name, to the window method that handles it. Each war has its own entry point and its own
 * connection for the battle replies, while ruby and reward replies of both wars come in on the
 * shared PHPServerLayer. Both entry points dereference the connections held in Main, so these must
 * be set before either is called.
 */
#include "wars/ServerBattleInstall.h"

#include "engine/scene/Node.h"
#include "frame/Main.h"
#include "net/PHPServerLayer.h"
#include "net/ServerConnection.h"
#include "wars/Server5WinBattleInfoWindow.h"
#include "wars/Server5WinBattleMapWindow.h"
#include "wars/ServerBattleInfoWindow.h"
#include "wars/ServerBattleMapWindow.h"
#include "wars/ServerBattleResultWindow.h"

namespace crownlane {

// The map takes the table and the server reward, the detail window all other replies; the result
// window is installed but takes none directly.
void InstallServerBattle(Node& parent) {
    ServerBattleMapWindow& map = Install(parent, Main::m_ServerBattleMapWindow, "ServerBattleMapWindow");
    ServerBattleInfoWindow& detail = Install(parent, Main::m_ServerBattleInfoWindow, "ServerBattleInfoWindow");
    Install(parent, Main::m_ServerBattleResultWindow, "ServerBattleResultWindow");

    // Handlers are bound to the window objects installed above, so those must exist first and
    // outlive the replies.
    PHPServerBattle& wars = *Main::m_PHPServerBattle;
    wars.On("getazittableinfo", map, &ServerBattleMapWindow::RES_getazittableinfo);
    wars.On("getazitinfo", detail, &ServerBattleInfoWindow::RES_getazitinfo);
    wars.On("regazitattack", detail, &ServerBattleInfoWindow::RES_regazitattack);
    wars.On("startazit", detail, &ServerBattleInfoWindow::RES_startazit);
    wars.On("reportreducehp", detail, &ServerBattleInfoWindow::RES_reportreducehp);
    wars.On("endazit", detail, &ServerBattleInfoWindow::RES_endazit);
    PHPServerLayer& game = *Main::m_PHPServerLayer;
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

    PHPServer5WinBattle& board = *Main::m_PHPServer5WinBattle;
    // These command names equal the throne war's and stay apart only because each war listens on
    // its own connection object.
    board.On("getazittableinfo", map, &Server5WinBattleMapWindow::RES_getazittableinfo);
    board.On("getazitinfo", detail, &Server5WinBattleInfoWindow::RES_getazitinfo);
    board.On("regazitattack", detail, &Server5WinBattleInfoWindow::RES_regazitattack);
    board.On("startazit", detail, &Server5WinBattleInfoWindow::RES_startazit);
    board.On("reportreducehp", detail, &Server5WinBattleInfoWindow::RES_reportreducehp);
    board.On("endazit", detail, &Server5WinBattleInfoWindow::RES_endazit);
    PHPServerLayer& game = *Main::m_PHPServerLayer;
    // On the shared connection the command itself has to tell the wars apart, hence server5win in
    // it, while the handler keeps the name it has in the throne war's window.
    game.On("comsumeserver5winbattleregruby", detail, &Server5WinBattleInfoWindow::RES_comsumeserverbattleregruby);
    game.On("getserver5winbattlereward", detail, &Server5WinBattleInfoWindow::RES_getserverbattlereward);
    game.On("getserver5winbattleserverreward", map, &Server5WinBattleMapWindow::RES_getserverbattleserverreward);
}

}  // namespace crownlane
