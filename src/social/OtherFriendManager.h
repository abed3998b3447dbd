#pragma once

#include "engine/scene/Component.h"
#include "social/FriendData.h"

namespace crownlane {

/// Those who have asked to be the player's friend.
class OtherFriendManager : public Component {
public:
    void AddOtherFriend(FriendPtr player) { AddOrReplace(m_OtherFriendList, std::move(player)); }

    FriendList m_OtherFriendList;
};

}  // namespace crownlane
