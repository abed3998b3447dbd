/*
 * Holds a siege's battle state and times and turns them into a countdown. TakeBattle stores what
 * the server sent; Update redraws about once a second, writing to the map's label, to the
 * ShowCountdown hook and, if the map has one, to the time tab. A derived class supplies the table
 * request and the icon drawing.
 */
#include "wars/siege/SiegeMapWindow.h"

#include "engine/scene/Time.h"
#include "engine/scene/Tween.h"
#include "engine/widgets/Label.h"
#include "frame/CommonFuctions.h"
#include "frame/ErrorList.h"
#include "frame/Main.h"
#include "frame/Text.h"
#include "lobby/hub/LobbyWindowManager.h"
#include "modes/ranked/WorldBossWindow.h"

namespace crownlane {
namespace {

constexpr float kTabShownX = -105;
constexpr float kTabHiddenX = 33;
constexpr float kTabSlideSeconds = 0.25f;

// Both ends count as battle: with start 1000 and end 1600, 1000 and 1600 are inside and 1601 is
// not.
bool InBattle(double now, int start, int end) { return now >= start && now <= end; }

}  // namespace

std::string SiegeCountdownText(double now, int start, int end) {
    if (InBattle(now, start, end)) return ErrorList::GetErrorText(Text::SiegeUnderWay);
    // Before the battle this is the time left: at 940 with start 1000, 60 seconds. After the end
    // it is negative until TakeBattle brings a later start.
    return CountdownText(start - now);
}

void SiegeMapWindow::InitGUI() {
    Bind(m_Member.m_CloseId, [this] { ClickCloseBtn(); });
    m_LeftBattleTimeLabel = &Find<Label>(m_Member.m_CountdownId);
    m_LeftBattleTimeLabel->SetText("");
    // Without a tab both tab pointers stay null, and the methods that use them test for that.
    if (m_Member.m_TabId == kNoTab) return;
    Bind(m_Member.m_TabId, [this] { ClickLobbyLeftTime(); });
    m_LobbyLeftTimeObj = &FindNode(m_Member.m_TabId);
    m_LobbyLeftTimeLabel = &Find<Label>(m_Member.m_TabLabelId);
    ShowLobbyLeftTimePanel(false);
}

void SiegeMapWindow::OpenWindow() {
    Start(REQ_TableInfo());
    UpdateWindow();
    // Drawn at once, since the next tick of Update may be up to a second away.
    UpdateLeftBattleTimeLabel();
    Window::OpenWindow();
}

void SiegeMapWindow::CloseWindow() {
    Main::m_LobbyWindowManager->ShowGoldPanel(true);
    Window::CloseWindow();
}

void SiegeMapWindow::ClickLobbyLeftTime() {
    m_isLobbyLeftTimeShow = !m_isLobbyLeftTimeShow;
    ShowLobbyLeftTimePanel(m_isLobbyLeftTimeShow);
}

void SiegeMapWindow::ShowLobbyLeftTimePanel(bool show) {
    if (!m_LobbyLeftTimeObj) return;
    Tween::MoveX(*m_LobbyLeftTimeObj, show ? kTabShownX : kTabHiddenX,
                 {.m_Time = kTabSlideSeconds, .m_Ease = Ease::InQuart});
}

void SiegeMapWindow::TakeBattle(int state, int battle, std::string_view start, std::string_view end) {
    m_AzitBattleState = state;
    m_AzitBattleUniqueIndex = battle;
    m_NextAzitBattleTime = CommonFuctions::strToTime(start);
    m_NextAzitBattleEndTime = CommonFuctions::strToTime(end);
}

void SiegeMapWindow::Update() {
    m_UpdatTime -= GetTime().m_RealDelta;
    if (m_UpdatTime > 0) return;
    // The timer is reset, not added to, so a frame of 3 seconds causes one redraw and not three.
    m_UpdatTime = 1;
    UpdateLeftBattleTimeLabel();
}

void SiegeMapWindow::UpdateLeftBattleTimeLabel() {
    const double now = Main::m_ServerTime;
    const std::string text = SiegeCountdownText(now, m_NextAzitBattleTime, m_NextAzitBattleEndTime);
    m_LeftBattleTimeLabel->SetText(text);
    ShowCountdown(text);
    if (!m_LobbyLeftTimeLabel) return;
    m_LobbyLeftTimeLabel->SetText(InBattle(now, m_NextAzitBattleTime, m_NextAzitBattleEndTime)
                                      ? ErrorList::GetErrorText(Text::InProgress)
                                      : text);
}

}  // namespace crownlane
