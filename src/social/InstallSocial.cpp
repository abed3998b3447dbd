/*
 * Creates the social windows and managers under one parent node and connects them to the servers,
 * the message boxes and the login. Installing comes first, because the connections take references
 * and pointers to the installed objects out of Main. After that a reply finds its RES_ method by
 * command name, a yes in a message box starts the REQ_ method it confirms, and records of other
 * users go to the list their FriendType names.
 */
#include "social/InstallSocial.h"

#include "engine/scene/Node.h"
#include "frame/GameMessageType.h"
#include "frame/Main.h"
#include "frame/MessageBoxManager.h"
#include "net/PHPServerLayer.h"
#include "protocol/LoginReply.h"
#include "social/ClanTextPopups.h"
#include "social/ClanWindow.h"
#include "social/Clan_ClanList_Window.h"
#include "social/Clan_ClanMaster_Window.h"
#include "social/Clan_Member_Window.h"
#include "social/Clan_MyClanInfo_Window.h"
#include "social/FriendManager.h"
#include "social/OtherFriendManager.h"
#include "social/boards/CharNoticeWindow.h"
#include "social/boards/DeckNoticeWindow.h"
#include "social/chat/ChatChannels.h"
#include "social/chat/ChatWindow.h"
#include "social/chat/RealtimeChatting_Window.h"
#include "social/friends/ChangeFriendMessageWindow.h"
#include "social/friends/FriendListWindow.h"
#include "social/friends/OtherFriendListWindow.h"
#include "social/friends/SearchFriendListWindow.h"
#include "social/mail/ClanMessageWindow.h"
#include "social/mail/MailBoxWindow.h"
#include "social/mail/MailMessageWindow.h"

namespace crownlane {
namespace {

// Expects the friend managers and friend windows to be installed already, as it dereferences their
// pointers in Main at once; InstallSocial calls it after them.
void InstallFriendCommands(PHPServerLayer& server) {
    FriendManager& friends = *Main::m_FriendManager;
    server.On("requestfriend", friends, &FriendManager::RES_RequestFriend);
    server.On("addfriend", friends, &FriendManager::RES_AddFriend);
    server.On("removefriend", friends, &FriendManager::RES_RemoveFriend);
    server.On("removeallfriendrequest", *Main::m_OtherFriendManager, &OtherFriendManager::RES_removeallfriendrequest);
    SearchFriendListWindow& search = *Main::m_SearchFriendListWindow;
    server.On("searchfriend", search, &SearchFriendListWindow::RES_SearchFriend);
    server.On("getrecommandfriendlist", search, &SearchFriendListWindow::RES_getrecommandfriendlist);
    server.On("changefriendmessage", *Main::m_ChangeFriendMessageWindow,
              &ChangeFriendMessageWindow::RES_changefriendmessage);
    Main::m_MessageBoxManager->OnYes(GameMessageType::DeleteFriend, [&friends] {
        // The ID is read when the player says yes, not when the handler is set, so it is the one
        // AskRemoveFriend stored last. Capturing friends by reference is sound after this function
        // returns, since it refers to the manager itself and not to a local object.
        friends.Start(friends.REQ_RemoveFriend(friends.m_DeleteFriendUserID));
    });
}

// Installs its five windows before it registers anything, and needs the servers and the message
// box manager to exist beforehand.
void InstallChat(Node& parent) {
    Install(parent, Main::m_ChatWindow, "ChatWindow");
    Install(parent, Main::m_NormalChatting_Window, "NormalChatting_Window");
    Install(parent, Main::m_Clan_ClanChatting_Window, "Clan_ClanChatting_Window");
    Install(parent, Main::m_ServerChatting_Window, "ServerChatting_Window");
    Install(parent, Main::m_RealtimeChatting_Window, "RealtimeChatting_Window");

    PHPServerLayer& server = *Main::m_PHPServerLayer;
    NormalChatting_Window& normal = *Main::m_NormalChatting_Window;
    server.On("getnormalchat", normal, &NormalChatting_Window::RES_getnormalchat);
    server.On("addnormalchat", normal, &NormalChatting_Window::RES_addnormalchat);
    Clan_ClanChatting_Window& clan = *Main::m_Clan_ClanChatting_Window;
    server.On("getclanchat", clan, &Clan_ClanChatting_Window::RES_getclanchat);
    server.On("addclanchat", clan, &Clan_ClanChatting_Window::RES_addclanchat);
    server.On("banchat", *Main::m_ChatWindow, &ChatWindow::RES_banchat);
    RealtimeChatting_Window& ticker = *Main::m_RealtimeChatting_Window;
    // The ticker has command names of its own, ending in 2, so its replies go to its own handlers
    // and not to the chat windows that use getnormalchat and getclanchat.
    server.On("getnormalchat2", ticker, &RealtimeChatting_Window::RES_getnormalchat2);
    server.On("getclanchat2", ticker, &RealtimeChatting_Window::RES_getclanchat2);
    ServerChatting_Window& crossServer = *Main::m_ServerChatting_Window;
    // Cross-server chat runs over a second server object. That is why banchat can be registered
    // twice: on the main server it reaches ChatWindow, on this one ServerChatting_Window.
    PHPServer5WinBattle& fiveWin = *Main::m_PHPServer5WinBattle;
    fiveWin.On("getserverchat", crossServer, &ServerChatting_Window::RES_getserverchat);
    fiveWin.On("addserverchat", crossServer, &ServerChatting_Window::RES_addserverchat);
    fiveWin.On("banchat", crossServer, &ServerChatting_Window::RES_banchat);

    MessageBoxManager& boxes = *Main::m_MessageBoxManager;
    // The two bans have separate message types, so a yes goes to the server on which the chat took
    // place. Both read m_BanChatUserID from the box manager at the moment of the answer, and both
    // run their routine on the manager.
    boxes.OnYes(GameMessageType::BanChat,
                [&boxes] { boxes.Start(Main::m_ChatWindow->REQ_banchat(boxes.m_BanChatUserID)); });
    boxes.OnYes(GameMessageType::ServerBanChat,
                [&boxes, &crossServer] { boxes.Start(crossServer.REQ_banchat(boxes.m_BanChatUserID)); });
}

// Sets up the deck and character boards in the same order: windows first, then the handlers that
// refer to them.
void InstallBoards(Node& parent) {
    Install(parent, Main::m_DeckNoticeWindow, "DeckNoticeWindow");
    Install(parent, Main::m_DeckMessageWindow, "DeckMessageWindow");
    Install(parent, Main::m_CharNoticeWindow, "CharNoticeWindow");
    PHPServerLayer& server = *Main::m_PHPServerLayer;
    DeckNoticeWindow& decks = *Main::m_DeckNoticeWindow;
    server.On("getdecknotice", decks, &DeckNoticeWindow::RES_getdecknotice);
    server.On("decknoticerecom", decks, &DeckNoticeWindow::RES_decknoticerecom);
    // The reply to a new deck post goes to the window in which it is written; reading and
    // recommending are answered in DeckNoticeWindow.
    server.On("adddecknotice", *Main::m_DeckMessageWindow, &DeckMessageWindow::RES_adddecknotice);
    CharNoticeWindow& comments = *Main::m_CharNoticeWindow;
    server.On("getcharnotice", comments, &CharNoticeWindow::RES_getcharnotice);
    server.On("addcharnotice", comments, &CharNoticeWindow::RES_addcharnotice);
    server.On("charnoticerecom", comments, &CharNoticeWindow::RES_charnoticerecom);
}

}  // namespace

// Meant to run once the servers and the message box manager are in Main. The windows are all
// installed before the first handler below is registered; a new window has to be added above that
// point too.
void InstallSocial(Node& parent) {
    InstallChat(parent);
    InstallBoards(parent);
    Install(parent, Main::m_FriendManager, "FriendManager");
    Install(parent, Main::m_OtherFriendManager, "OtherFriendManager");
    Install(parent, Main::m_ClanWindow, "ClanWindow");
    Install(parent, Main::m_Clan_MyClanInfo_Window, "Clan_MyClanInfo_Window");
    Install(parent, Main::m_Clan_ClanList_Window, "Clan_ClanList_Window");
    Install(parent, Main::m_Clan_CreateClan_Window, "Clan_CreateClan_Window");
    Install(parent, Main::m_ChangeClanNoticeWindow, "ChangeClanNoticeWindow");
    Install(parent, Main::m_Clan_Member_Window, "Clan_Member_Window");
    Install(parent, Main::m_Clan_ClanMaster_Window, "Clan_ClanMaster_Window");
    Install(parent, Main::m_MailBoxWindow, "MailBoxWindow");
    Install(parent, Main::m_MailMessageWindow, "MailMessageWindow");
    Install(parent, Main::m_FriendListWindow, "FriendListWindow");
    Install(parent, Main::m_OtherFriendListWindow, "OtherFriendListWindow");
    Install(parent, Main::m_SearchFriendListWindow, "SearchFriendListWindow");
    Install(parent, Main::m_ChangeFriendMessageWindow, "ChangeFriendMessageWindow");
    Install(parent, Main::m_ClanMessageWindow, "ClanMessageWindow");

    PHPServerLayer& server = *Main::m_PHPServerLayer;
    // Each kind of user record gets two hooks: m_Add takes a record into its list, m_Redraw draws
    // the window of that list. bind_front stores the manager's pointer as it is now, so the
    // manager must already be installed.
    server.OtherUsers(FriendType::Friend).m_Add = std::bind_front(&FriendManager::AddFriend, Main::m_FriendManager);
    server.OtherUsers(FriendType::RequestFriend).m_Add =
        std::bind_front(&OtherFriendManager::AddOtherFriend, Main::m_OtherFriendManager);
    // AddMemberInfo goes through AddOrReplace, as AddFriend does, so fetching the members again
    // renews their records.
    server.OtherUsers(FriendType::ClanMember).m_Add =
        std::bind_front(&Clan_Member_Window::AddMemberInfo, Main::m_Clan_Member_Window);
    server.OtherUsers(FriendType::ClanWantJoinUser).m_Add =
        std::bind_front(&Clan_ClanMaster_Window::AddWantJoinUserInfo, Main::m_Clan_ClanMaster_Window);
    // Unlike the bound m_Add hooks, these lambdas look up the window in Main on every call.
    // Friends are kept by FriendManager but drawn by FriendListWindow, so the two hooks lead to
    // different objects.
    server.OtherUsers(FriendType::Friend).m_Redraw = [] { Main::m_FriendListWindow->UpdateWindow(); };
    server.OtherUsers(FriendType::RequestFriend).m_Redraw = [] { Main::m_OtherFriendListWindow->UpdateWindow(); };
    server.OtherUsers(FriendType::ClanMember).m_Redraw = [] { Main::m_Clan_Member_Window->UpdateWindow(); };
    server.OtherUsers(FriendType::ClanWantJoinUser).m_Redraw = [] { Main::m_Clan_ClanMaster_Window->UpdateWindow(); };
    Clan_Member_Window& members = *Main::m_Clan_Member_Window;
    // The string has to be exactly the command that the REQ_ method sends, since it is what ties a
    // reply to its handler.
    server.On("removeclanmember", members, &Clan_Member_Window::RES_removeclanmember);
    server.On("changeclanmaster", members, &Clan_Member_Window::RES_ChangeClanMaster);
    server.On("changeclancomaster", members, &Clan_Member_Window::RES_ChangeClanCoMaster);
    Clan_ClanMaster_Window& applicants = *Main::m_Clan_ClanMaster_Window;
    // Accepting an applicant and turning down one or all of them are answered in the applicants'
    // window, not in the members' one.
    server.On("addclanmember", applicants, &Clan_ClanMaster_Window::RES_addclanmember);
    server.On("removewantclanmember", applicants, &Clan_ClanMaster_Window::RES_removewantclanmember);
    server.On("removewantclanmemberall", applicants, &Clan_ClanMaster_Window::RES_removewantclanmemberall);

    InstallFriendCommands(server);
    // Mail is split by direction: sending is answered in the window where the message is written,
    // the list and its rewards in the mailbox.
    server.On("sendmail", *Main::m_ClanMessageWindow, &ClanMessageWindow::RES_sendmail);
    server.On("getmaillist", *Main::m_MailBoxWindow, &MailBoxWindow::RES_GetMailList);
    server.On("getmailboxreward", *Main::m_MailBoxWindow, &MailBoxWindow::RES_GetMailBoxReward);
    Clan_MyClanInfo_Window& myClan = *Main::m_Clan_MyClanInfo_Window;
    server.On("myclaninfo", myClan, &Clan_MyClanInfo_Window::RES_myclaninfo);
    server.On("leaveclan", myClan, &Clan_MyClanInfo_Window::RES_leaveclan);
    server.On("getclanreward", myClan, &Clan_MyClanInfo_Window::RES_getclanreward);
    server.On("clangibu", myClan, &Clan_MyClanInfo_Window::RES_clangibu);
    Clan_ClanList_Window& clans = *Main::m_Clan_ClanList_Window;
    // Clan_MyClanInfo_Window also starts this request when its clan's ranking is missing; the
    // reply still goes to the list's window, which RankingOf then reads.
    server.On("getclanlist", clans, &Clan_ClanList_Window::RES_getclanlist);
    server.On("searchclanlist", clans, &Clan_ClanList_Window::RES_searchclanlist);
    server.On("addwantclanmember", clans, &Clan_ClanList_Window::RES_addwantclanmember);
    server.On("createclan", *Main::m_Clan_CreateClan_Window, &Clan_CreateClan_Window::RES_createclan);
    server.On("changeclannotice", *Main::m_ChangeClanNoticeWindow, &ChangeClanNoticeWindow::RES_changeclannotice);
    // Completes the question that ClickLeaveClanBtn asks: nothing is sent to the server until this
    // handler runs.
    Main::m_MessageBoxManager->OnYes(GameMessageType::LeaveClan, [&myClan] { myClan.Start(myClan.REQ_leaveclan()); });
    // Login supplies the starting values: whether the clan's daily reward waits, which
    // RES_getclanreward later sets to 0, and the friend limit, which replaces the default of 1.
    // Nothing is captured; both objects are looked up in Main when the login reply arrives.
    server.OnLogin([](const LoginReply& login) {
        Main::m_Clan_MyClanInfo_Window->m_isExistClanReward = login.m_ClanRewardWaits;
        Main::m_FriendManager->m_ServerFriendMaxCnt = login.m_MaxFriends;
    });
}

}  // namespace crownlane
