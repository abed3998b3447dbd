#pragma once

#include <optional>

#include "wars/siege/SiegeMember.h"

namespace crownlane {

/// The private hideouts: eight targets of PAZ that single players hold, fought on the game server.
extern const SiegeMember kPrivateHideouts;

/// Private hideout `index` of PAZ, as the siege pattern reads it.
std::optional<SiegeTarget> PrivateHideoutTarget(int index);

}  // namespace crownlane
