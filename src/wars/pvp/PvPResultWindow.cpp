/*
 * Shows how a PvP battle ended, with the win or the fail root, the matching sound and the rubies
 * earned. InitGUI has to run before OpenWindow, which writes through the widget pointers it finds.
 */
#include "wars/pvp/PvPResultWindow.h"

#include "base/Format.h"
#include "battle/hud/PauseWindow.h"
#include "engine/widgets/Label.h"
#include "frame/Main.h"
#include "frame/SFXManager.h"

namespace crownlane {
namespace {
constexpr int kWinRootId = 3901;
constexpr int kFailRootId = 3902;
constexpr int kRewardId = 3906;
constexpr int kLobbyId = 3909;
}  // namespace

void PvPResultWindow::InitGUI() {
    m_SuccessRoot = &FindNode(kWinRootId);
    m_FailRoot = &FindNode(kFailRootId);
    m_RewardRubyCntLabel = &Find<Label>(kRewardId);
    Bind(kLobbyId, &PvPResultWindow::ClickLobbyBtn);
}

void PvPResultWindow::OpenWindow(const PvPWindowData& data) {
    Window::OpenWindow();
    const bool won = data.m_isWin == 1;
    PlaySound(won ? "victory_2" : "stagefail_2");
    m_SuccessRoot->SetActive(won);
    m_FailRoot->SetActive(!won);
    // A defeat shows 0 whatever reward the data carries; only a win shows m_iRewardRubyCnt.
    m_RewardRubyCntLabel->SetText(Format("{0:N0}", won ? data.m_iRewardRubyCnt : 0));
}

void PvPResultWindow::ClickLobbyBtn() {
    CloseWindow();
    Main::m_PauseWindow->ClickGoBack();
}

}  // namespace crownlane
