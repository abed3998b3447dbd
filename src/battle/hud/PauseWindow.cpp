/*
 * Handles the pause menu's buttons and the battle clock behind them. OpenWindow stops time in a
 * normal stage, and the buttons that leave the menu go through CloseWindow, which restores the
 * speed chosen in the battle display.
 */
#include "battle/hud/PauseWindow.h"

#include "battle/hud/StageWindowManager.h"
#include "battle/stage/Stage.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "frame/Main.h"
#include "frame/RewardTextManager.h"
#include "frame/ShowText.h"
#include "lobby/Lobby.h"

namespace crownlane {
namespace {

constexpr int kContinueId = 5901;
constexpr int kRetryId = 5902;
constexpr int kGoBackId = 5903;
constexpr int kGoLobbyId = 5904;

}  // namespace

void PauseWindow::InitGUI() {
    Bind(kContinueId, &PauseWindow::ClickContinue);
    Bind(kRetryId, &PauseWindow::ClickRetry);
    Bind(kGoBackId, &PauseWindow::ClickGoBack);
    Bind(kGoLobbyId, &PauseWindow::ClickGoLobby);
}

void PauseWindow::OpenWindow() {
    Stage& room = *Main::m_Stage;
    // A mode that sets no such function counts as showing no result.
    const auto& isResultShown = room.Mode().m_IsResultShown;
    if (room.IsIntroBattle() || (isResultShown && isResultShown())) return;
    Window::OpenWindow();
    // The texts of the fight would stand still over the window while time stops.
    Main::m_RewardTextManager->ClearEarlier();
    const bool pauses = room.m_StageType == StageType::Normal;
    for (const int id : {kContinueId, kRetryId}) Find<Button>(id).SetEnabled(pauses);
    if (pauses) GetScene().SetTimeScale(0);
}

void PauseWindow::CloseWindow() {
    GetScene().SetTimeScale(Main::m_StageWindowManager->m_CurBoostTimeScale);
    Window::CloseWindow();
}

void PauseWindow::ClickRetry() {
    Stage& room = *Main::m_Stage;
    if (room.IsOutOfEliteEntries()) return ShowText(Text::EliteRestartLimit);
    // A refused entry still closes the menu and the battle goes on, while the elite limit above
    // leaves the menu open.
    if (room.CheckEnterStageEnable(room.GetCurStageTable())) room.SetState(GAMEROOMSTATE::READY);
    CloseWindow();
}

void PauseWindow::ClickGoBack() {
    // Copied before leaving, so that it belongs to the mode of the battle being left, whatever the
    // change to the lobby does.
    const std::function<void()> openWindow = Main::m_Stage->Mode().m_OpenWindow;
    ClickGoLobby();
    if (openWindow) openWindow();
}

void PauseWindow::ClickGoLobby() {
    Main::m_Lobby->SetState(LOBBYSTATE::LOBBY);
    CloseWindow();
}

}  // namespace crownlane
