#pragma once

namespace crownlane {

class Node;

/// The friend raid: its boss list, the friend picker and the result.
void InstallRaid(Node& parent);

}  // namespace crownlane
