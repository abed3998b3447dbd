#pragma once

#include "frame/Window.h"

namespace crownlane {

struct TestTowerBossData;

/// What a climb brought, beside the rank.
struct TowerGains {
    int m_RuneStones = 0;
    int m_EnchantStones = 0;
    int m_Gold = 0;
};

/// The end of a climb: the new rank, the best floor of the day and what the climb earned.
class TestTowerResultWindow : public Window {
public:
    TestTowerResultWindow() : Window("TestTowerResultWindow") {}

    void OpenWindow(const TestTowerBossData& data, const TowerGains& gains);
    /// Back to the tower, which asks for the ranking again.
    void ClickLobbyBtn();

private:
    using Window::OpenWindow;

    void InitGUI() override;
};

/// The give-up window of a climb. The battle goes on behind it.
class TestTowerRevivalWindow : public Window {
public:
    TestTowerRevivalWindow() : Window("TestTowerRevivalWindow") {}

    void OpenWindow() override;
    /// Shows the rewards of the floor being played.
    void UpdateWindow();
    /// Ends the climb; the server charges for it and pays double.
    void ClickPremiumRevival();
    void ClickNormalRevival();

private:
    void InitGUI() override;
    void GiveUp(int premium);
};

}  // namespace crownlane
