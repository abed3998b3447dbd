#pragma once

namespace crownlane {

class Node;

/// Makes the battle's display and its windows.
void InstallHud(Node& parent);

}  // namespace crownlane
