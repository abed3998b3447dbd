#pragma once

#include "wars/siege/SiegeResultWindow.h"

namespace crownlane {

/// How far a throne's boss fell in the player's attack.
class ServerBattleResultWindow final : public SiegeResultWindow {
public:
    ServerBattleResultWindow();
};

/// How far a square's boss fell in the player's attack.
class Server5WinBattleResultWindow final : public SiegeResultWindow {
public:
    Server5WinBattleResultWindow();
};

}  // namespace crownlane
