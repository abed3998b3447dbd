/*
 * Lists the friend requests that OtherFriendManager holds, leaving out players who are friends
 * already. Opening the window or pressing refresh starts a request to the server through that
 * manager, while the rows are drawn from the list it holds at that moment. This window keeps no
 * requests of its own.
 */
#include "social/friends/OtherFriendListWindow.h"

#include "base/Format.h"
#include "engine/widgets/Label.h"
#include "frame/Main.h"
#include "frame/ShowText.h"
#include "social/FriendManager.h"
#include "social/OtherFriendManager.h"

namespace crownlane {
namespace {

enum Id { kScroll = 2301, kGrid = 2302, kCount = 2304, kDeleteAll = 2305, kRefresh = 2306, kRow = 2399 };

/// Only shown: the list takes every request that the server sends.
constexpr int kShownRequestCap = 50;

}  // namespace

OtherFriendListWindow::OtherFriendListWindow() : FriendRowsWindow("OtherFriendListWindow", {kScroll, kGrid, kRow}) {}

void OtherFriendListWindow::InitGUI() {
    FriendRowsWindow::InitGUI();
    m_CurCntLabel = &Find<Label>(kCount);
    Bind(kDeleteAll, &OtherFriendListWindow::ClickDeleteAllBtn);
    Bind(kRefresh, &OtherFriendListWindow::ClickFriendListReflash);
}

void OtherFriendListWindow::OpenWindow() {
    Start(Req_Info());
    UpdateWindow();
    Window::OpenWindow();
}

void OtherFriendListWindow::UpdateWindow() {
    const FriendManager& friends = *Main::m_FriendManager;
    m_Slots.ClearList();
    size_t shown = 0;
    for (const FriendPtr& player : Main::m_OtherFriendManager->m_OtherFriendList) {
        // The player stays in the manager's list and is only not drawn, so the count can be lower
        // than that list's size: 3 held with 1 friend among them gives "2 / 50".
        if (friends.isFriend(player->m_UserID)) continue;
        m_Slots.GetEmptySlot().SetData(player);
        ++shown;
    }
    m_CurCntLabel->SetText(Format("{0} / {1}", shown, kShownRequestCap));
    ShowEmpty(shown == 0);
    m_Slots.Drawn();
}

void OtherFriendListWindow::ClickFriendListReflash() {
    if (AcceptRefresh()) Start(Req_Info());
}

Routine OtherFriendListWindow::Req_Info() { return Main::m_OtherFriendManager->GetOtherFriendServerInfo(); }

void OtherFriendListWindow::ClickDeleteAllBtn() {
    OtherFriendManager& requests = *Main::m_OtherFriendManager;
    // This looks at the held list, not at the rows drawn, so requests passed over in the drawing
    // count too.
    if (requests.m_OtherFriendList.empty()) return ShowText(Text::NoFriendRequests);
    requests.Start(requests.REQ_removeallfriendrequest());
}

}  // namespace crownlane
