/*
 * Fills the result view that both wars share and leads the player back to where the battle was
 * started. The base class finds its widgets by id and shows the figures worked out by FiguresOf;
 * the two subclasses differ in their first id and in the windows GoBack reopens.
 */
#include "wars/ServerBattleResultWindow.h"

#include "engine/widgets/Gauge.h"
#include "engine/widgets/Label.h"
#include "frame/Main.h"
#include "lobby/Lobby.h"
#include "modes/siege/SiegeFigures.h"
#include "wars/Server5WinBattleInfoWindow.h"
#include "wars/Server5WinBattleMapWindow.h"
#include "wars/ServerBattleInfoWindow.h"
#include "wars/ServerBattleMapWindow.h"

namespace crownlane {
namespace {

// Offsets from the window's first id: the gauge is 11600 + 20 = 11620 for a throne and 12700 + 20
// = 12720 for a square.
constexpr int kShareLabel = 2;
constexpr int kDamageLabel = 3;
constexpr int kBackId = 11;
constexpr int kGauge = 20;
constexpr int kPercentLabel = 21;
constexpr int kHPLabel = 22;

}  // namespace

// Must run before OpenWindow, which uses these pointers unchecked.
void WarResultWindow::InitGUI() {
    m_MyConquerPercentageLabel = &Find<Label>(m_FirstId + kShareLabel);
    m_MyAttackDamageLabel = &Find<Label>(m_FirstId + kDamageLabel);
    m_ConquerProgressGauge = &Find<Gauge>(m_FirstId + kGauge);
    m_ConquerPercentLabel = &Find<Label>(m_FirstId + kPercentLabel);
    m_HPLabel = &Find<Label>(m_FirstId + kHPLabel);
    Bind(m_FirstId + kBackId, [this] { GoBack(); });
}

void WarResultWindow::OpenWindow(const AzitResultInfo& result) {
    Window::OpenWindow();
    const ResultFigures figures = FiguresOf(result);
    m_ConquerProgressGauge->SetValue(figures.m_Gauge);
    m_ConquerPercentLabel->SetText(figures.m_Percent);
    m_MyConquerPercentageLabel->SetText(figures.m_Share);
    m_MyAttackDamageLabel->SetText(figures.m_Damage);
    m_HPLabel->SetText(figures.m_HitPoints);
}

void ServerBattleResultWindow::GoBack() {
    CloseWindow();
    Main::m_Lobby->SetState(LOBBYSTATE::LOBBY);
    Main::m_ServerBattleMapWindow->OpenWindow();
    ServerBattleInfoWindow& detail = *Main::m_ServerBattleInfoWindow;
    // Without a current throne the way back ends at the map.
    if (detail.m_pCurAZT) detail.OpenWindow(*detail.m_pCurAZT);
}

void Server5WinBattleResultWindow::GoBack() {
    CloseWindow();
    Main::m_Lobby->SetState(LOBBYSTATE::LOBBY);
    Main::m_Server5WinBattleMapWindow->OpenWindow();
    Server5WinBattleInfoWindow& detail = *Main::m_Server5WinBattleInfoWindow;
    // The square's details open after the board, and only if one is still selected.
    if (detail.m_pCurAZT) detail.OpenWindow(*detail.m_pCurAZT);
}

}  // namespace crownlane
