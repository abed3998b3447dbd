#pragma once

#include <optional>

#include "wars/siege/SiegeMember.h"

namespace crownlane {

/// The clan hideouts: seven targets of AZT that clans hold, fought on the game server.
extern const SiegeMember kClanHideouts;

/// Hideout `index` of AZT, as the siege pattern reads it.
std::optional<SiegeTarget> HideoutTarget(int index);

}  // namespace crownlane
