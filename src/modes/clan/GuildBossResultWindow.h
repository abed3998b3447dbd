#pragma once

#include "battle/stage/AzitResultInfo.h"
#include "frame/Window.h"
#include "wars/siege/SiegeFigures.h"
#include "wars/siege/SiegeResultWindow.h"

namespace crownlane {

class Gauge;
class Label;

/// How far the clan boss has fallen after a battle, and the player's share of it.
class GuildBossResultWindow final : public Window {
public:
    GuildBossResultWindow() : Window("GuildBossResultWindow") {}

    void InitGUI() override;
    void OpenWindow(const AzitResultInfo& result);
    /// Back to the lobby and the clan boss window.
    void GoBack() override;

private:
    using Window::OpenWindow;

    Label* m_MapNameLabel = nullptr;
    SiegeResultLabels m_Figures;
};

}  // namespace crownlane
