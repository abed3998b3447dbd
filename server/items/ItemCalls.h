#pragma once

#include <cstdint>
#include <string_view>

#include "server/core/Call.h"

namespace crownlane::server {

/// A count under `key`: digits only, from 1 to `most`. Longer texts are refused before they are read, so no count
/// can wrap.
std::int64_t CountOf(const Call& call, std::string_view key, std::int64_t most);

/// Whether the player owns that recipe's piece; every player owns the first dress and costume.
bool OwnsPiece(const Counts& equipment, const MaterialMixTable& recipe);

/// What one piece of a material of that grade sells for.
std::int64_t MaterialUnitPrice(int grade);

/// The caller's hero under "TargetCharUniqueIndex", at the level where runes and special weapons open.
Hero& MasteredHero(const Call& call);

}  // namespace crownlane::server
