#pragma once

#include "engine/scene/Component.h"
#include "social/FriendData.h"

namespace crownlane {

/// Those who have asked to join the player's clan.
class Clan_ClanMaster_Window : public Component {
public:
    void AddWantJoinUserInfo(FriendPtr player) { AddOrReplace(m_WantJoinUserList, std::move(player)); }

    FriendList m_WantJoinUserList;
};

}  // namespace crownlane
