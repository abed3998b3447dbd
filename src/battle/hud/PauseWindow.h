#pragma once

#include "frame/Window.h"

namespace crownlane {

/// The menu over a running battle. Only a normal stage stands still behind it.
class PauseWindow final : public Window {
public:
    PauseWindow() : Window("PauseWindow") {}

    void InitGUI() override;
    /// Refused in the intro battle, and while a result is shown.
    void OpenWindow() override;
    /// Also gives the battle its chosen speed back.
    void CloseWindow() override;

    void ClickContinue() { CloseWindow(); }
    void ClickRetry();
    /// Leaves for the window that the battle was entered from. Result windows leave through this too.
    void ClickGoBack();
    void ClickGoLobby();
};

}  // namespace crownlane
