#pragma once

namespace crownlane {

class Node;

/// The server wars: the clan battle for the thrones and the board, each on its own server with its fees and
/// rewards on the game server.
void InstallServerBattle(Node& parent);
void InstallServer5WinBattle(Node& parent);

}  // namespace crownlane
