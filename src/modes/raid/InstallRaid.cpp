/*
 * Puts the three raid windows under one parent, routes the four raid replies to the boss list
 * window and makes the friend list's redraw reach the picker too. The server layer must already
 * exist, because the handlers are registered at once.
 */
#include "modes/raid/InstallRaid.h"

#include "frame/Main.h"
#include "modes/raid/DefenseTownWindow.h"
#include "modes/raid/RaidFriendListWindow.h"
#include "modes/raid/RaidResultWindow.h"
#include "net/FriendData.h"
#include "net/PHPServerLayer.h"

namespace crownlane {

void InstallRaid(Node& parent) {
    DefenseTownWindow& raid = Install(parent, Main::m_DefenseTownWindow, "DefenseTownWindow");
    RaidFriendListWindow& picker = Install(parent, Main::m_RaidFriendListWindow, "RaidFriendListWindow");
    Install(parent, Main::m_RaidResultWindow, "RaidResultWindow");
    PHPServerLayer& server = *Main::m_PHPServerLayer;
    server.On("raidinfo", raid, &DefenseTownWindow::RES_RaidInfo);
    server.On("startraid", raid, &DefenseTownWindow::RES_StartRaid);
    server.On("endraid", raid, &DefenseTownWindow::RES_EndRaid);
    server.On("resetraid", raid, &DefenseTownWindow::RES_resetraid);
    // The friends' reply redraws the friend window, and the picker beside it.
    auto& redraw = server.OtherUsers(FriendType::Friend).m_Redraw;
    // The capture copies the old callback before the assignment replaces it, so the friend
    // window's redraw still runs first; calling this twice would stack a second picker redraw.
    redraw = [before = redraw, &picker] {
        before();
        picker.UpdateWindow();
    };
}

}  // namespace crownlane
