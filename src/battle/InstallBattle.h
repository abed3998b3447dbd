#pragma once

namespace crownlane {

class Node;

/// Makes the battle room and its field under `parent`, and registers their replies.
void InstallBattle(Node& parent);

}  // namespace crownlane
