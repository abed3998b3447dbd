#pragma once

#include <string_view>

#include "server/core/Account.h"

namespace crownlane::server {

struct Call;

/// The price of a mode's next start today, in its own currency: 100 for the first, 100 more for each after it.
int AttemptPrice(const Account& account, BattleMode mode);

/// Counts a start of the mode, today's and the player's, and returns its record, emptied, for the caller to fill.
StartedStage& BeginBattle(Account& account, BattleMode mode, int floor);

/// Takes the record that the last start left, once. Refuses an end without a start, a second end, and one of
/// another mode or whose start count under `countKey` is not that of the last start.
StartedStage ClaimBattle(Call& call, BattleMode mode, std::string_view countKey);

}  // namespace crownlane::server
