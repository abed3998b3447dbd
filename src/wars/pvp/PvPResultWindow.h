#pragma once

#include "frame/Window.h"

namespace crownlane {

class Label;

struct PvPWindowData {
    int m_isWin = 0;
    int m_iRewardRubyCnt = 0;
};

/// The end of a PvP battle. Its lobby button goes back to the chairs.
class PvPResultWindow : public Window {
public:
    PvPResultWindow() : Window("PvPResultWindow") {}

    void InitGUI() override;
    void OpenWindow(const PvPWindowData& data);
    void ClickLobbyBtn();

private:
    using Window::OpenWindow;

    Node* m_SuccessRoot = nullptr;
    Node* m_FailRoot = nullptr;
    Label* m_RewardRubyCntLabel = nullptr;
};

}  // namespace crownlane
