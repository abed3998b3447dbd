/*
 * Keeps the player's friend list and runs the commands that request, accept and end friendships.
 * Each command sends the other player's ID, and its RES_ method changes the lists only once the
 * server has agreed, then redraws the windows concerned. Removal is asked about first, with the
 * friend's ID held in m_DeleteFriendUserID until the answer.
 */
#include "social/FriendManager.h"

#include <algorithm>

#include "frame/GameMessageType.h"
#include "frame/Main.h"
#include "frame/MessageBoxManager.h"
#include "frame/ShowText.h"
#include "net/PHPServerLayer.h"
#include "net/Refusals.h"
#include "social/friends/FriendListWindow.h"
#include "social/friends/OtherFriendListWindow.h"
#include "social/friends/SearchFriendListWindow.h"

namespace crownlane {
namespace {

constexpr std::string_view kListFull = "12";
constexpr std::string_view kAlreadyAsked = "13";

// The ID is captured by value, so the lambda does not depend on this call's argument staying
// alive.
Routine SendAbout(const char* command, std::string userID) {
    return Main::m_PHPServerLayer->Send(command, [userID](RequestPacket& keys) { keys.Add("FriendID", userID); });
}

}  // namespace

void FriendManager::RemoveFriend(std::string_view userID) {
    const auto found =
        std::ranges::find(m_FriendList, userID, [](const FriendPtr& player) { return player->m_UserID; });
    // An ID that is not in the list leaves it unchanged.
    if (found != m_FriendList.end()) m_FriendList.erase(found);
}

bool FriendManager::isFriend(std::string_view userID) const {
    return std::ranges::any_of(m_FriendList, [userID](const FriendPtr& player) { return player->m_UserID == userID; });
}

Routine FriendManager::GetFriendServerInfo() const {
    return Main::m_PHPServerLayer->REQ_OtherUserInfo("", FriendType::Friend);
}

Routine FriendManager::REQ_RequestFriend(std::string userID) { return SendAbout("requestfriend", std::move(userID)); }

void FriendManager::RES_RequestFriend(const ReplyPacket& reply) {
    // Refused ends the method on a refusal, with a text for each code listed here, so the lists
    // stay as they were.
    if (Refused(reply, {{kListFull, Text::FriendListFull}, {kAlreadyAsked, Text::FriendAlreadyAsked}})) return;
    SearchFriendListWindow& search = *Main::m_SearchFriendListWindow;
    reply.ForEachRow([&search](const ReplyRow& row) {
        const std::string userID = row.Text(0);
        const std::string& name = row.Text(1);
        // A player who has been asked leaves the search results, so he is not offered again.
        search.RemoveList(userID);
        ShowText(Text::FriendRequestSent, name);
    });
    search.UpdateWindow();
}

Routine FriendManager::REQ_AddFriend(std::string userID) { return SendAbout("addfriend", std::move(userID)); }

void FriendManager::RES_AddFriend(const ReplyPacket& reply) {
    if (Refused(reply, {{kListFull, Text::FriendListFull}})) return;
    reply.ForEachRow([this](const ReplyRow& row) {
        auto player = std::make_shared<const FriendData>(FriendData::FromOtherUserRow(row));
        // The name is read before the move below, which leaves player null.
        ShowText(Text::FriendAdded, player->m_UserName);
        m_FriendList.push_back(std::move(player));
    });
    // Accepting touches both the pending requests and the friends, so both windows are redrawn.
    Main::m_OtherFriendListWindow->UpdateWindow();
    Main::m_FriendListWindow->UpdateWindow();
}

Routine FriendManager::REQ_RemoveFriend(std::string userID) { return SendAbout("removefriend", std::move(userID)); }

void FriendManager::RES_RemoveFriend(const ReplyPacket& reply) {
    if (Refused(reply)) return;
    // The ID stands in column 1 of this reply; in the reply to requestfriend that column holds the
    // name.
    reply.ForEachRow([this](const ReplyRow& row) { RemoveFriend(row.Text(1)); });
    Main::m_FriendListWindow->UpdateWindow();
}

void FriendManager::AskRemoveFriend(const FriendData& player) {
    Main::m_MessageBoxManager->Add_Message(GameMessageType::DeleteFriend,
                                           FormatText(Text::AskRemoveFriend, player.m_UserName));
    // There is one slot, so a later question replaces the ID of an earlier one. The yes handler
    // reads it when the player answers.
    m_DeleteFriendUserID = player.m_UserID;
}

}  // namespace crownlane
