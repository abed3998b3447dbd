#pragma once

#include "engine/scene/Component.h"

namespace crownlane {

enum class LOBBYSTATE { NONE, LOGIN, INTRO, CREATENICKNAME, LOBBY, STAGE, EDITMODE };

/// What the states wait for the player to do.
struct EventState {
    bool m_ClickLoginBtn = false;
};

/// The game's top state machine: from the sign-in to the lobby, into a battle and back.
class Lobby : public Component {
public:
    void init() { Start(FSM()); }
    /// The state's entry runs at the end of the frame, also when it is the present state.
    void SetState(LOBBYSTATE state);
    LOBBYSTATE GetState() const { return m_CurState; }
    void ClickLogin() { m_EventState.m_ClickLoginBtn = true; }
    /// An account stays signed in for the whole run, and only the quit box ends the game.
    void LogOut() {}
    void ExitApplication() {}
    /// Opens the daily reward's window, unless today's has been shown.
    static void ShowDueDayReward();

private:
    Routine FSM();
    Routine EnterState();
    void EnterLogin();
    Routine TryLogin();
    Routine LoadAccount();
    void EnterIntro();
    Routine EnterCreateNickName();
    void EnterLobby();
    void EnterStage();

    LOBBYSTATE m_CurState = LOBBYSTATE::NONE;
    /// Whether the present state's entry has run.
    bool m_StateLoop = false;
    EventState m_EventState;
    /// From the naming of the account to its first lobby.
    bool m_FirstLogin = false;
};

}  // namespace crownlane
