#pragma once

namespace crownlane {

class Node;

/// Makes the keepers of materials, runes, weapons, pets and potions.
void InstallItems(Node& parent);

}  // namespace crownlane
