#pragma once

namespace crownlane {

class Node;

/// Makes the keepers of the clan hideouts, the PvP chairs and the Logbridge ladder.
void InstallWars(Node& parent);

}  // namespace crownlane
