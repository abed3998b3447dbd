/*
 * Ties each result window to the record of its war, which it hands to the shared base.
 */
#include "wars/siege/ServerBattleResultWindow.h"

#include "wars/siege/ServerBattleMember.h"

namespace crownlane {

ServerBattleResultWindow::ServerBattleResultWindow() : SiegeResultWindow(kServerBattle) {}

Server5WinBattleResultWindow::Server5WinBattleResultWindow() : SiegeResultWindow(kServer5WinBattle) {}

}  // namespace crownlane
