/*
 * Shows how a Logbridge battle ended: the win or the fail root with its matching sound, and the
 * rank and point handed in by the caller. InitGUI has to find the widgets before OpenWindow writes
 * to them, since the pointers start out null.
 */
#include "wars/logbridge/LogbridgeResultWindow.h"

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

void LogbridgeResultWindow::InitGUI() {
    m_SuccessRoot = &FindNode(kWinRootId);
    m_FailRoot = &FindNode(kFailRootId);
    m_RankingLabel = &Find<Label>(kRankId);
    m_PointLabel = &Find<Label>(kPointId);
    Bind(kLobbyId, &LogbridgeResultWindow::ClickLobbyBtn);
}

void LogbridgeResultWindow::OpenWindow(const LogbridgeWindowData& data) {
    Window::OpenWindow();
    // Just the value 1 counts as a win; a default-built LogbridgeWindowData holds 0 and so shows
    // the defeat.
    const bool won = data.m_isWin == 1;
    PlaySound(won ? "victory_2" : "stagefail_2");
    m_SuccessRoot->SetActive(won);
    m_FailRoot->SetActive(!won);
    // Unlike the bridge's window, the result shows a 0 as it is.
    m_RankingLabel->SetText(Format("{0}", data.m_CurRanking));
    m_PointLabel->SetText(Format("{0}", data.m_CurPoint));
}

void LogbridgeResultWindow::ClickLobbyBtn() {
    CloseWindow();
    Main::m_PauseWindow->ClickGoBack();
}

}  // namespace crownlane
