#pragma once

namespace crownlane {

class Node;

/// Comes before every other feature: it loads the texts and adds the frame's words to the layout language.
void InstallFrame(Node& parent);

}  // namespace crownlane
