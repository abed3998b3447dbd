#pragma once

#include "frame/Window.h"

namespace crownlane {

class Label;

struct LogbridgeWindowData {
    int m_isWin = 0;
    int m_CurRanking = 0;
    int m_CurPoint = 0;
};

/// The end of a Logbridge battle. Its lobby button goes back to the bridge.
class LogbridgeResultWindow : public Window {
public:
    LogbridgeResultWindow() : Window("LogbridgeResultWindow") {}

    void InitGUI() override;
    void OpenWindow(const LogbridgeWindowData& data);
    void ClickLobbyBtn();

private:
    using Window::OpenWindow;

    Node* m_SuccessRoot = nullptr;
    Node* m_FailRoot = nullptr;
    Label* m_RankingLabel = nullptr;
    Label* m_PointLabel = nullptr;
};

}  // namespace crownlane
