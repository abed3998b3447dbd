#pragma once

namespace crownlane {

class Node;

/// Makes the player's data, the three connections and the account windows. Every other feature needs them.
void InstallNet(Node& parent);

}  // namespace crownlane
