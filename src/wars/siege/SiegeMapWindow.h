#pragma once

#include <string>

#include "frame/Window.h"

namespace crownlane {

class Label;

inline constexpr int kNoTab = 0;

/// What one siege's map differs in: its layout's ids and the command that asks for its targets.
struct SiegeMapMember {
    const char* m_Layout;
    int m_CloseId;
    int m_CountdownId;
    /// The sliding time tab: its button and object, and its label; `kNoTab` for a map without one.
    int m_TabId;
    int m_TabLabelId;
    int m_FirstIconId;
    int m_IconCount;
    const char* m_TableCommand;
};

/// The map of a siege's targets: the battle's state and times, the countdown to the next battle, and the time tab.
class SiegeMapWindow : public Window {
public:
    explicit SiegeMapWindow(const SiegeMapMember& member) : Window(member.m_Layout), m_Member(member) {}

    void InitGUI() override;
    /// Asks for the targets, and redraws the icons from what is known meanwhile.
    void OpenWindow() override;
    void CloseWindow() override;
    void ClickCloseBtn() { CloseWindow(); }
    void ClickLobbyLeftTime();
    void ShowLobbyLeftTimePanel(bool show);
    /// Text 377 from the battle's start to its end; otherwise the time to the start, never below "00:00:00".
    void UpdateLeftBattleTimeLabel();
    virtual void UpdateWindow() = 0;
    /// The map stays put when the detail window closes.
    void SetResetFocus() {}

    /// The battle's state and index, and its times as the server writes them.
    void TakeBattle(int state, int battle, std::string_view start, std::string_view end);

    /// 0 between battles, 1 during one.
    int m_AzitBattleState = 0;
    int m_AzitBattleUniqueIndex = 0;
    // The start and the end of the next battle, on the server clock.
    int m_NextAzitBattleTime = 0;
    int m_NextAzitBattleEndTime = 0;
    bool m_isLobbyLeftTimeShow = false;

protected:
    virtual Routine REQ_TableInfo() = 0;
    /// Where the countdown's text goes besides the map: the detail window's state label.
    virtual void ShowCountdown(const std::string&) {}

    const SiegeMapMember& m_Member;

private:
    void Update() override;

    Label* m_LeftBattleTimeLabel = nullptr;
    Node* m_LobbyLeftTimeObj = nullptr;
    Label* m_LobbyLeftTimeLabel = nullptr;
    float m_UpdatTime = 1;
};

/// The countdown's text at server time `now` for a battle from `start` to `end`.
std::string SiegeCountdownText(double now, int start, int end);

}  // namespace crownlane
