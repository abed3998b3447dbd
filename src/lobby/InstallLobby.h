#pragma once

namespace crownlane {

class Node;

/// Makes the title screen and the lobby, and starts the top state machine.
void InstallLobby(Node& parent);

}  // namespace crownlane
