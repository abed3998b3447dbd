#pragma once

namespace crownlane {

class Node;

void InstallInn(Node& parent);

}  // namespace crownlane
