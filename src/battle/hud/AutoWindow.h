#pragma once

#include "battle/StageType.h"
#include "frame/Window.h"

namespace crownlane {

/// The automation settings, which the server keeps.
class AutoWindow : public Window {
public:
    AutoWindow();

    /// Shows the auto-battle toggle of that kind of battle.
    void SetUI(StageType type);
};

}  // namespace crownlane
