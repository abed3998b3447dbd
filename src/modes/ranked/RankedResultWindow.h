#pragma once

#include "frame/Window.h"
#include "modes/ranked/RankedBossData.h"

namespace crownlane {

class Label;

/// The end of a ranked battle: the rank and the score that the server reported. Its lobby button goes back to the
/// mode's window. The lobby button, rank and score follow the panel's id at +1 to +3.
class RankedResultWindow : public Window {
public:
    void InitGUI() override;
    void OpenWindow(const RankedBossData& data);
    void ClickLobbyBtn();

protected:
    RankedResultWindow(std::string layout, int panelId) : Window(std::move(layout)), m_PanelId(panelId) {}

private:
    using Window::OpenWindow;

    int m_PanelId;
    Label* m_RankingLabel = nullptr;
    Label* m_PointLabel = nullptr;
};

class InfinityDungeonResultWindow : public RankedResultWindow {
public:
    InfinityDungeonResultWindow() : RankedResultWindow("InfinityDungeonResultWindow", 7550) {}
};

class MaxDPSBattleResultWindow : public RankedResultWindow {
public:
    MaxDPSBattleResultWindow() : RankedResultWindow("MaxDPSBattleResultWindow", 15750) {}
};

class AvgDPSBattleResultWindow : public RankedResultWindow {
public:
    AvgDPSBattleResultWindow() : RankedResultWindow("AvgDPSBattleResultWindow", 15850) {}
};

class WorldBossResultWindow : public RankedResultWindow {
public:
    WorldBossResultWindow() : RankedResultWindow("WorldBossResultWindow", 16350) {}
};

}  // namespace crownlane
