#pragma once

#include <string_view>

namespace crownlane {

struct UserInfo;

/// Whether a hideout's owner column names the player: the server may write his user id or his nickname there.
bool IsOwnPrivateAzit(std::string_view owner, const UserInfo& me);

}  // namespace crownlane
