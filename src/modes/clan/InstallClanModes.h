#pragma once

namespace crownlane {

class Node;

/// The clan boss and the ruby mine.
void InstallClanModes(Node& parent);

}  // namespace crownlane
