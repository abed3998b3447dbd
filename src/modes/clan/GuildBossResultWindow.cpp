/*
 * Shows the outcome of a clan boss battle from an AzitResultInfo, whether the server sent it or
 * GuildBossWindow worked it out itself. InitGUI must have run before OpenWindow, which writes
 * through the widget pointers gathered there.
 */
#include "modes/clan/GuildBossResultWindow.h"

#include "base/Format.h"
#include "engine/widgets/Gauge.h"
#include "engine/widgets/Label.h"
#include "frame/Main.h"
#include "lobby/Lobby.h"
#include "modes/clan/GuildBossWindow.h"
#include "net/UserData.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {
namespace {

constexpr int kNameLabel = 15101;
constexpr int kShareLabel = 15102;
constexpr int kDamageLabel = 15103;
constexpr int kBackId = 15111;
constexpr int kGauge = 15120;
constexpr int kPercentLabel = 15121;
constexpr int kHPLabel = 15122;

}  // namespace

void GuildBossResultWindow::InitGUI() {
    m_MapNameLabel = &Find<Label>(kNameLabel);
    m_Figures = {.m_ConquerProgressGauge = &Find<Gauge>(kGauge),
                 .m_ConquerPercentLabel = &Find<Label>(kPercentLabel),
                 .m_MyConquerPercentageLabel = &Find<Label>(kShareLabel),
                 .m_MyAttackDamageLabel = &Find<Label>(kDamageLabel),
                 .m_HPLabel = &Find<Label>(kHPLabel)};
    Bind(kBackId, [this] { GoBack(); });
}

void GuildBossResultWindow::OpenWindow(const AzitResultInfo& result) {
    Window::OpenWindow();
    // Without a record for this index the name label keeps its former text, while the figures are
    // still drawn.
    if (const GuildBossTable* boss = Main::m_GameTableManager->Find_GBT_Table(result.iAttackAzitIndex)) {
        m_MapNameLabel->SetText(boss->m_Name[Main::m_UserData->m_SelectedLanguageIndex]);
    }
    m_Figures.Draw(result);
}

// The lobby state is set before the boss window opens on top of it. Opening that window also
// requests fresh figures, so the damage just dealt can show there.
void GuildBossResultWindow::GoBack() {
    CloseWindow();
    Main::m_Lobby->SetState(LOBBYSTATE::LOBBY);
    Main::m_GuildBossWindow->OpenWindow();
}

}  // namespace crownlane
