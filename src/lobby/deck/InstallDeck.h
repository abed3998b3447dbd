#pragma once

namespace crownlane {

class Node;

void InstallDeck(Node& parent);

}  // namespace crownlane
