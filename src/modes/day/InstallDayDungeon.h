/*
 * Declares the call that adds the weekday dungeon under a node.
 */
#pragma once

namespace crownlane {

class Node;

void InstallDayDungeon(Node& parent);

}  // namespace crownlane
