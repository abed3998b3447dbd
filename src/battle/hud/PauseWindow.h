#pragma once

#include "frame/Window.h"

namespace crownlane {

/// The menu over a running battle.
class PauseWindow : public Window {
public:
    PauseWindow();

    void OpenWindow() override;
    /// Also gives the battle its chosen speed back.
    void CloseWindow() override;
};

}  // namespace crownlane
