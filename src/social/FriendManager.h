#pragma once

#include "engine/scene/Component.h"
#include "social/FriendData.h"

namespace crownlane {

/// The player's friends.
class FriendManager : public Component {
public:
    void AddFriend(FriendPtr player) { AddOrReplace(m_FriendList, std::move(player)); }

    FriendList m_FriendList;
    int m_ServerFriendMaxCnt = 1;
};

}  // namespace crownlane
