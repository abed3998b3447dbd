#pragma once

#include "engine/scene/Component.h"
#include "net/FriendData.h"

namespace crownlane {

struct ReplyPacket;

/// Those who have asked to be the player's friend. A refresh adds and replaces; only refusing them all empties it.
class OtherFriendManager : public Component {
public:
    void AddOtherFriend(FriendPtr player) { AddOrReplace(m_OtherFriendList, std::move(player)); }
    /// Asks the server for all who asked, and ends once their records have come.
    Routine GetOtherFriendServerInfo() const;
    Routine REQ_removeallfriendrequest() const;
    void RES_removeallfriendrequest(const ReplyPacket& reply);

    FriendList m_OtherFriendList;
};

}  // namespace crownlane
