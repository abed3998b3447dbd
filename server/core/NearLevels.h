#pragma once

#include <string_view>
#include <vector>

#include "server/core/World.h"

namespace crownlane {
class GameTableManager;
}

namespace crownlane::server {

/// Of the players marked by their experience, the first `count` that `takes` takes: those of the level nearest
/// `level` first, and by rising id among the equally near, as a stable sort of everyone by the distance would give
/// them. It looks at the levels outwards from `level` only until it has found them.
std::vector<const Account*> NearestLevels(const World& world, const GameTableManager& tables, std::string_view mark,
                                          const Mark& expOf, int level, size_t count, const Takes& takes);

}  // namespace crownlane::server
