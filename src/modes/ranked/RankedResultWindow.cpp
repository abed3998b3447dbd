/*
 * Shows the rank and score that the end reply has just written to the mode's data. InitGUI must
 * run before the first opening, since it finds both labels; leaving goes through the pause
 * window's way back.
 */
#include "modes/ranked/RankedResultWindow.h"

#include "base/Format.h"
#include "battle/hud/PauseWindow.h"
#include "engine/widgets/Label.h"
#include "frame/Main.h"

namespace crownlane {

void RankedResultWindow::InitGUI() {
    m_RankingLabel = &Find<Label>(m_PanelId + 2);
    m_PointLabel = &Find<Label>(m_PanelId + 3);
    Handle("ClickLobbyBtn", [this] { ClickLobbyBtn(); });
}

void RankedResultWindow::OpenWindow(const RankedBossData& data) {
    Window::OpenWindow();
    m_RankingLabel->SetText(Format("{0}", data.m_iCurRanking));
    m_PointLabel->SetText(Format("{0:N0}", data.Score()));
}

void RankedResultWindow::ClickLobbyBtn() {
    CloseWindow();
    Main::m_PauseWindow->ClickGoBack();
}

}  // namespace crownlane
