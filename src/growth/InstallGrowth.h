#pragma once

namespace crownlane {

class Node;

/// The hero card, and the windows that grow and sell heroes.
void InstallGrowth(Node& parent);

}  // namespace crownlane
