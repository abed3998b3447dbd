#pragma once

namespace crownlane {

class Node;

/// Makes the keepers of the player's friends and clan.
void InstallSocial(Node& parent);

}  // namespace crownlane
