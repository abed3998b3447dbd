#pragma once

#include "server/core/Call.h"

namespace crownlane {
struct StageStateTable;
}

namespace crownlane::server {

/// What a win would bring the caller's party, with the bonuses of its gear and pet. `level` is the monsters'.
StartedStage RollStageRewards(const Call& call, const StageStateTable& stage, int level);

/// Takes the mode's last start for the floor under "StageIndex" (see `ClaimBattle`), and pays the coins and the
/// experience that the client claims, each cut down to what was rolled.
StartedStage ClaimAndPayRun(Call& call, BattleMode mode);

/// What the client says it has earned under `key`, cut down to what was granted.
int Claimed(const Call& call, std::string_view key, int granted);

/// Credits the drops that the client claims under "ItemDropCnt", each cut down to what was rolled.
void PayDrops(Call& call, const StartedStage& started, const StageStateTable& stage);

/// Tickets spent fill the gift box; a full box is mailed, and the next one begun.
void FillGiftBox(Call& call, int tickets);

}  // namespace crownlane::server
