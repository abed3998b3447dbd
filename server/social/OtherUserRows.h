#pragma once

#include "server/core/Call.h"
#include "server/core/Reply.h"

namespace crownlane::server {

/// The 22 fields by which every list of other players shows one of them.
void AddOtherUserRow(Reply& reply, const Call& call, const Account& player);

}  // namespace crownlane::server
