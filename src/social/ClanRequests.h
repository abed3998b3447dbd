#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Routine.h"

namespace crownlane {

using RequestKeys = std::vector<std::pair<std::string, std::string>>;

/// A command that only the master or the co-master may give: it names the clan and carries its security code, then
/// the keys given.
Routine SendAsLeader(std::string command, RequestKeys keys = {});

}  // namespace crownlane
