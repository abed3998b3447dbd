#pragma once

#include "battle/stage/AzitResultInfo.h"
#include "frame/Window.h"
#include "wars/siege/SiegeMember.h"

namespace crownlane {

class Gauge;
class Label;
class Sprite;

/// The figures of a result window of a siege or of the clan boss.
struct SiegeResultLabels {
    void Draw(const AzitResultInfo& result) const;

    Gauge* m_ConquerProgressGauge = nullptr;
    Label* m_ConquerPercentLabel = nullptr;
    Label* m_MyConquerPercentageLabel = nullptr;
    Label* m_MyAttackDamageLabel = nullptr;
    Label* m_HPLabel = nullptr;
};

/// How far a siege's boss has fallen after one battle, and the player's share and damage.
class SiegeResultWindow : public Window {
public:
    explicit SiegeResultWindow(const SiegeMember& member) : Window(member.m_Result.m_Layout), m_Member(member) {}

    void InitGUI() override;
    void OpenWindow(const AzitResultInfo& result);
    /// Back to the lobby, with the map and the detail of the target last shown.
    void GoBack() override;

private:
    using Window::OpenWindow;

    const SiegeMember& m_Member;
    Label* m_MapNameLabel = nullptr;
    Sprite* m_Picture = nullptr;
    Label* m_OutcomeLabel = nullptr;
    SiegeResultLabels m_Figures;
};

}  // namespace crownlane
