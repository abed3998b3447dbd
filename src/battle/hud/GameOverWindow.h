#pragma once

#include "frame/Window.h"

namespace crownlane {

struct StageClearData {
    int m_iObtainedGold = 0;
};

/// A plain defeat notice, for a mode without a result window of its own.
class GameOverWindow final : public Window {
public:
    GameOverWindow() : Window("GameOverWindow") {}

    void InitGUI() override;
    using Window::OpenWindow;
    void OpenWindow(const StageClearData& data);

private:
    void ClickRetryThisStage() { CloseWindow(); }
    void ClickGoLobby();
};

}  // namespace crownlane
