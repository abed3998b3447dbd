#include "wars/siege/SiegeResultWindow.h"

#include "engine/widgets/Gauge.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "frame/ErrorList.h"
#include "frame/Main.h"
#include "frame/Text.h"
#include "lobby/Lobby.h"
#include "net/UserData.h"
#include "wars/siege/SiegeFigures.h"
#include "wars/siege/SiegeInfoWindow.h"

namespace crownlane {

void SiegeResultLabels::Draw(const AzitResultInfo& result) const {
    const ResultFigures figures = FiguresOf(result);
    m_ConquerProgressGauge->SetValue(figures.m_Gauge);
    m_ConquerPercentLabel->SetText(figures.m_Percent);
    m_MyConquerPercentageLabel->SetText(figures.m_Share);
    m_MyAttackDamageLabel->SetText(figures.m_Damage);
    m_HPLabel->SetText(figures.m_HitPoints);
}

void SiegeResultWindow::InitGUI() {
    const SiegeResultIds& ids = m_Member.m_Result;
    if (ids.m_Name) m_MapNameLabel = &Find<Label>(ids.m_Name);
    if (ids.m_Picture) m_Picture = &Find<Sprite>(ids.m_Picture);
    if (ids.m_Outcome) m_OutcomeLabel = &Find<Label>(ids.m_Outcome);
    m_Figures = {.m_ConquerProgressGauge = &Find<Gauge>(ids.m_Gauge),
                 .m_ConquerPercentLabel = &Find<Label>(ids.m_Percent),
                 .m_MyConquerPercentageLabel = &Find<Label>(ids.m_Share),
                 .m_MyAttackDamageLabel = &Find<Label>(ids.m_Damage),
                 .m_HPLabel = &Find<Label>(ids.m_HitPoints)};
    Bind(ids.m_Back, [this] { GoBack(); });
}

void SiegeResultWindow::OpenWindow(const AzitResultInfo& result) {
    Window::OpenWindow();
    const std::optional<SiegeTarget> target = m_Member.m_FindTarget(result.iAttackAzitIndex);
    if (m_MapNameLabel) {
        m_MapNameLabel->SetText(target ? (*target->m_Name)[Main::m_UserData->m_SelectedLanguageIndex] : "");
    }
    if (m_Picture && target) {
        // The map's record learns of the take with its next reply; the result shows it at once.
        const bool taken = result.iIsMyConqure == 1 && m_Member.m_TakenPicture;
        m_Picture->SetSprite(taken ? m_Member.m_TakenPicture() : target->m_Picture);
    }
    // A fight that wore the boss down to nothing may still lose the target to one who got there first.
    if (m_OutcomeLabel) {
        m_OutcomeLabel->SetText(
            ErrorList::GetErrorText(result.iIsMyConqure == 1 ? Text::Conquered : Text::HideoutNotTaken));
    }
    m_Figures.Draw(result);
}

void SiegeResultWindow::GoBack() {
    CloseWindow();
    Main::m_Lobby->SetState(LOBBYSTATE::LOBBY);
    m_Member.m_MapWindow().OpenWindow();
    SiegeInfoWindow& detail = m_Member.m_InfoWindow();
    if (detail.CurrentTargetIndex() >= 0) detail.OpenTarget(detail.CurrentTargetIndex());
}

}  // namespace crownlane
