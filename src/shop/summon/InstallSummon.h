#pragma once

namespace crownlane {

class Node;

/// Makes the keepers of the summon stones and the timed summon.
void InstallSummon(Node& parent);

}  // namespace crownlane
