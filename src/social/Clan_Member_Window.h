#pragma once

#include "engine/scene/Component.h"
#include "social/FriendData.h"

namespace crownlane {

/// The members of the player's clan.
class Clan_Member_Window : public Component {
public:
    void AddMemberInfo(FriendPtr player) { AddOrReplace(m_MemberList, std::move(player)); }

    FriendList m_MemberList;
};

}  // namespace crownlane
