#pragma once

#include "frame/Window.h"
#include "modes/ranked/RankedResultWindow.h"

namespace crownlane {

class Label;
struct TestTowerBossData;

/// What a climb brought, beside the rank.
struct TowerGains {
    int m_RuneStones = 0;
    int m_EnchantStones = 0;
    int m_Gold = 0;
};

/// The end of a climb: the new rank, the best floor of the day and what the climb earned.
class TestTowerResultWindow : public RankedResultWindow {
public:
    TestTowerResultWindow() : RankedResultWindow("TestTowerResultWindow", kPanelId) {}

    void InitGUI() override;
    void OpenWindow(const TestTowerBossData& data, const TowerGains& gains);

private:
    static constexpr int kPanelId = 14100;

    Label* m_PointLabel = nullptr;
    Label* m_EnchantStoneLabel = nullptr;
    Label* m_GoldLabel = nullptr;
    Label* m_RuneStoneLabel = nullptr;
};

/// The give-up window of a climb. The battle goes on behind it.
class TestTowerRevivalWindow : public Window {
public:
    TestTowerRevivalWindow() : Window("TestTowerRevivalWindow") {}

    void InitGUI() override;
    void OpenWindow() override;
    /// Shows the rewards of the floor being played.
    void UpdateWindow();
    /// Ends the climb; the server charges for it and pays double.
    void ClickPremiumRevival();
    void ClickNormalRevival();

private:
    void GiveUp(int premium);

    Label* m_EnchantStoneLabel = nullptr;
    Label* m_GoldLabel = nullptr;
    Label* m_RuneStoneLabel = nullptr;
    Label* m_CurFloorLabel = nullptr;
    /// The layout writes the price.
    Label* m_PremiumRevivalPriceLabel = nullptr;
};

}  // namespace crownlane
