#pragma once

namespace crownlane {

class Node;

/// The tower of trials: its window, give-up window and result, and its part in the battle and the deck window.
void InstallTower(Node& parent);

}  // namespace crownlane
