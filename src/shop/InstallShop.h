#pragma once

namespace crownlane {

class Node;

/// Makes the keepers of achievements, the mines, the password chest and the level bonuses.
void InstallShop(Node& parent);

}  // namespace crownlane
