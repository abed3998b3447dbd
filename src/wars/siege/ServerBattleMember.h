#pragma once

#include <optional>

#include "wars/siege/SiegeMember.h"

namespace crownlane {

/// The clan battle between the servers: three thrones of SBT that clans of every server hold, fought on the
/// server-battle server, with the fee and the rewards on the game server.
extern const SiegeMember kServerBattle;

/// Throne `index` of SBT, as the siege pattern reads it.
std::optional<SiegeTarget> ThroneTarget(int index);

/// The board between the servers: 36 squares of SFB that players of every server hold, fought on the 5-win
/// server, with the fee and the rewards on the game server.
extern const SiegeMember kServer5WinBattle;

/// Square `index` of SFB, as the siege pattern reads it.
std::optional<SiegeTarget> SquareTarget(int index);

}  // namespace crownlane
