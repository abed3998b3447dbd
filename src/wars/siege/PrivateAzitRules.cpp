/*
 * Matches a hideout's owner text against the player; an empty owner never matches.
 */
#include "wars/siege/PrivateAzitRules.h"

#include "net/UserInfo.h"

namespace crownlane {

bool IsOwnPrivateAzit(std::string_view owner, const UserInfo& me) {
    return !owner.empty() && (owner == me.m_ID || owner == me.m_NickName);
}

}  // namespace crownlane
