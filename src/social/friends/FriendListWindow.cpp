/*
 * Lists the player followed by their friends, and leads to searching, received requests and
 * inviting. FriendManager owns the friend list and fetches it from the server, while this window
 * redraws from whatever the manager holds when UpdateWindow is called. The player's own row is
 * made from local user data, so it needs no server record.
 */
#include "social/friends/FriendListWindow.h"

#include "base/Format.h"
#include "base/Numbers.h"
#include "engine/ports/Device.h"
#include "engine/ports/Ports.h"
#include "engine/widgets/Label.h"
#include "frame/ErrorList.h"
#include "frame/Main.h"
#include "frame/ShowText.h"
#include "net/UserData.h"
#include "social/FriendManager.h"
#include "social/friends/OtherFriendListWindow.h"
#include "social/friends/SearchFriendListWindow.h"
#include "tables/CharacterManager.h"

namespace crownlane {
namespace {

enum Id {
    kSearch = 2202,
    kRequests = 2203,
    kScroll = 2205,
    kGrid = 2206,
    kInvite = 2209,
    kRefresh = 2210,
    kCount = 2211,
    kRow = 2299
};

}  // namespace

FriendListWindow::FriendListWindow() : FriendRowsWindow("FriendListWindow", {kScroll, kGrid, kRow}) {}

void FriendListWindow::InitGUI() {
    FriendRowsWindow::InitGUI();
    m_MaxFriendCntLabel = &Find<Label>(kCount);
    Bind(kSearch, &FriendListWindow::ClickSearchFriendBtn);
    Bind(kRequests, &FriendListWindow::ClickOtherFriendBtn);
    Bind(kInvite, &FriendListWindow::ClickSendInviteBtn);
    Bind(kRefresh, &FriendListWindow::ClickFriendListReflash);
}

void FriendListWindow::OpenWindow() {
    // The request is started first, but the draw below does not wait for it: the window opens with
    // the friends already held.
    Start(Req_Info());
    UpdateWindow();
    Window::OpenWindow();
}

// Builds a fresh record on each call, so changes such as a new greeting appear at the next redraw.
// The id is the player's own, which is how FriendListSlot recognises the row.
FriendPtr FriendListWindow::OwnRecord() {
    const UserInfo& me = Main::m_UserData->m_UserInfo;
    const CharacterManager& heroes = *Main::m_CharacterManager;
    auto own = std::make_shared<FriendData>();
    own->m_UserID = me.m_ID;
    own->m_UserName = me.m_NickName;
    own->m_ClanName = me.m_MyClanName;
    own->m_strChar4Infos = heroes.GetChar4Infos();
    own->m_CurBattleRating = me.m_BattleRating;
    own->m_MaxBattleRating = me.m_MaxBattleRating;
    // The player is online now, so the current server time serves as the last connection.
    own->m_iLastConnectTime = ToInt(Main::m_ServerTime);
    own->m_CurSelectedChar = heroes.GetCurSelectedCharString();
    own->m_FriendMessage = me.m_FriendMessage;
    own->m_Exp = me.m_Exp;
    own->m_ExpCharTableIndex = me.m_CurExpCharTableIndex;
    own->m_ExpCharCurGrade = me.m_CurExpCharCurGrade;
    return own;
}

void FriendListWindow::UpdateWindow() {
    const FriendManager& friends = *Main::m_FriendManager;
    // The slots are emptied first and Drawn comes after the last one is filled; a redraw without
    // the clearing would add the same players again.
    m_Slots.ClearList();
    m_Slots.GetEmptySlot().SetData(OwnRecord());
    for (const FriendPtr& player : friends.m_FriendList) m_Slots.GetEmptySlot().SetData(player);
    m_Slots.Drawn();
    // The own row is not counted, here or in the label: three friends give four rows and a count
    // of 3, and with no friends the empty notice is asked for even though one row is drawn.
    ShowEmpty(friends.m_FriendList.empty());
    m_MaxFriendCntLabel->SetText(Format("{0} / {1}", friends.m_FriendList.size(), friends.m_ServerFriendMaxCnt));
}

void FriendListWindow::ClickFriendListReflash() {
    // A click that AcceptRefresh turns down sends nothing.
    if (AcceptRefresh()) Start(Req_Info());
}

Routine FriendListWindow::Req_Info() { return Main::m_FriendManager->GetFriendServerInfo(); }

void FriendListWindow::ClickSearchFriendBtn() { Main::m_SearchFriendListWindow->OpenWindow(); }
void FriendListWindow::ClickOtherFriendBtn() { Main::m_OtherFriendListWindow->OpenWindow(); }

void FriendListWindow::ClickSendInviteBtn() {
    const std::string invitation = FormatText(Text::InviteMessage, Main::m_UserData->m_UserInfo.m_RecomCode);
    // Handing the text to another application needs no message, as that application is what the
    // player sees next. The clipboard and a failed share would go unnoticed, so each shows a text.
    switch (GetPorts().m_Device.ShareText(invitation)) {
        case Device::Shared::ToAnApplication: return;
        case Device::Shared::ToClipboard: return ShowText(Text::InviteCopied);
        case Device::Shared::Nowhere: return ShowText(Text::InviteNotShared);
    }
}

}  // namespace crownlane
