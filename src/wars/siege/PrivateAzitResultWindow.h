#pragma once

#include "wars/siege/SiegeResultWindow.h"

namespace crownlane {

/// How far a private hideout's boss fell in the player's attack.
class PrivateAzitResultWindow final : public SiegeResultWindow {
public:
    PrivateAzitResultWindow();
};

}  // namespace crownlane
