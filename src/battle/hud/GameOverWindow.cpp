/*
 * Shows an amount of gold and offers two buttons, of which one leads to the lobby and the other
 * just closes the window.
 */
#include "battle/hud/GameOverWindow.h"

#include "base/Format.h"
#include "engine/widgets/Label.h"
#include "frame/Main.h"
#include "lobby/Lobby.h"

namespace crownlane {
namespace {

constexpr int kRetryId = 2101;
constexpr int kLobbyId = 2102;
constexpr int kGoldId = 2103;

}  // namespace

void GameOverWindow::InitGUI() {
    Bind(kRetryId, &GameOverWindow::ClickRetryThisStage);
    Bind(kLobbyId, &GameOverWindow::ClickGoLobby);
}

// Fills in the gold first, then opens through the inherited OpenWindow.
void GameOverWindow::OpenWindow(const StageClearData& data) {
    Find<Label>(kGoldId).SetText(Format("{0:N0}", data.m_iObtainedGold));
    OpenWindow();
}

void GameOverWindow::ClickGoLobby() {
    Main::m_Lobby->SetState(LOBBYSTATE::LOBBY);
    CloseWindow();
}

}  // namespace crownlane
