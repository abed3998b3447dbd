#pragma once

#include "engine/scene/Component.h"
#include "social/FriendData.h"

namespace crownlane {

/// The player's friends.
class FriendManager : public Component {
public:
    void AddFriend(FriendPtr player) { AddOrReplace(m_FriendList, std::move(player)); }
    /// Asks the server for all of the player's friends, and ends once their records have come.
    Routine GetFriendServerInfo() const;
    /// How long ago, on the server's clock, a player or a clan was last seen.
    static std::string GetLastConnectTimeString(int lastConnectTime);

    FriendList m_FriendList;
    int m_ServerFriendMaxCnt = 1;
};

}  // namespace crownlane
