#pragma once

#include "battle/stage/AzitResultInfo.h"
#include "frame/Window.h"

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
    Label* m_MyConquerPercentageLabel = nullptr;
    Label* m_MyAttackDamageLabel = nullptr;
    Gauge* m_ConquerProgressGauge = nullptr;
    Label* m_ConquerPercentLabel = nullptr;
    Label* m_HPLabel = nullptr;
};

/// The share of the boss that fell, from 0 to 1; 0 for a boss of no hit points.
float ConquerShare(std::int64_t left, std::int64_t max);

}  // namespace crownlane
