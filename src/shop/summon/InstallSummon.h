#pragma once

namespace crownlane {

class Node;

/// Makes the summons and their windows.
void InstallSummon(Node& parent);

}  // namespace crownlane
