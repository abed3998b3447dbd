#pragma once

#include "server/core/Call.h"

namespace crownlane {
struct StageStateTable;
}

namespace crownlane::server {

/// What a win would bring the caller's party, with the bonuses of its gear and pet. `level` is the monsters'.
StartedStage RollStageRewards(const Call& call, const StageStateTable& stage, int level);

}  // namespace crownlane::server
