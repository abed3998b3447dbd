#pragma once

namespace crownlane {

class Node;

/// Makes the keepers of the world map and the challenge modes.
void InstallModes(Node& parent);

}  // namespace crownlane
