#pragma once

namespace crownlane {

class Node;

/// Loads the start-up tables and makes the roster.
void InstallTables(Node& parent);

}  // namespace crownlane
