#pragma once

namespace crownlane {

class Node;

/// The infinity dungeon and the two damage trials, with their result windows and their replies.
void InstallRanked(Node& parent);

}  // namespace crownlane
