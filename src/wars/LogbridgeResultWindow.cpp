/*
 * Shows how a Logbridge battle ended, with sound, rank and points, and leads back out through the
 * pause window.
 */
#include "wars/LogbridgeResultWindow.h"

#include "base/Format.h"
#include "battle/hud/PauseWindow.h"
#include "engine/widgets/Label.h"
#include "frame/Main.h"
#include "frame/SFXManager.h"

namespace crownlane {
namespace {
constexpr int kWinRootId = 7501;
constexpr int kFailRootId = 7502;
constexpr int kLobbyId = 7509;
constexpr int kRankId = 7510;
constexpr int kPointId = 7511;
}  // namespace

void LogbridgeResultWindow::InitGUI() { Bind(kLobbyId, &LogbridgeResultWindow::ClickLobbyBtn); }

void LogbridgeResultWindow::OpenWindow(const LogbridgeWindowData& data) {
    Window::OpenWindow();
    // Only the value 1 counts as a win; any other shows the fail root and plays its sound.
    const bool won = data.m_isWin == 1;
    PlaySound(won ? "victory_2" : "stagefail_2");
    FindNode(kWinRootId).SetActive(won);
    FindNode(kFailRootId).SetActive(!won);
    // Unlike the bridge's window, the result shows a 0 as it is.
    Find<Label>(kRankId).SetText(Format("{0}", data.m_CurRanking));
    Find<Label>(kPointId).SetText(Format("{0}", data.m_CurPoint));
}

void LogbridgeResultWindow::ClickLobbyBtn() {
    // The result closes itself first, then leaves the battle by the same path as the pause
    // window's own way back.
    CloseWindow();
    Main::m_PauseWindow->ClickGoBack();
}

}  // namespace crownlane
