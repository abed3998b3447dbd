#pragma once

#include "wars/siege/SiegeResultWindow.h"

namespace crownlane {

/// How far a clan hideout's boss fell in the player's attack.
class AzitResultWindow final : public SiegeResultWindow {
public:
    AzitResultWindow();
};

}  // namespace crownlane
