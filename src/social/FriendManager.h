#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "net/FriendData.h"

namespace crownlane {

struct ReplyPacket;

/// The player's friends, and the commands that make and end friendships.
class FriendManager : public Component {
public:
    void AddFriend(FriendPtr player) { AddOrReplace(m_FriendList, std::move(player)); }
    void RemoveFriend(std::string_view userID);
    bool isFriend(std::string_view userID) const;
    /// Asks the server for all of the player's friends, and ends once their records have come.
    Routine GetFriendServerInfo() const;
    /// How long ago, on the server's clock, a player or a clan was last seen.
    static std::string GetLastConnectTimeString(int lastConnectTime);

    Routine REQ_RequestFriend(std::string userID);
    void RES_RequestFriend(const ReplyPacket& reply);
    /// Accepts the request of that player.
    Routine REQ_AddFriend(std::string userID);
    void RES_AddFriend(const ReplyPacket& reply);
    Routine REQ_RemoveFriend(std::string userID);
    void RES_RemoveFriend(const ReplyPacket& reply);

    /// Asks first; the friend waits here until the answer.
    void AskRemoveFriend(const FriendData& player);

    FriendList m_FriendList;
    int m_ServerFriendMaxCnt = 1;
    /// The friend that the open question is about.
    std::string m_DeleteFriendUserID;
};

}  // namespace crownlane
