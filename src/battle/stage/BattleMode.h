#pragma once

#include <functional>

#include "engine/scene/Routine.h"

namespace crownlane {

class Heron;

/// What a game mode lends to its battles; see `Stage::Mode`. The battle skips a hook that is empty.
struct BattleMode {
    /// Sent as the battle is set up. A success must reach `BattleManager::SetServerStageStartInfo`, else the battle
    /// is called off. Modes that ask before they open the stage leave it empty.
    std::function<Routine()> m_StartRequest;
    /// Sent once when the battle is over. Its reply opens the result window.
    std::function<Routine()> m_EndRequest;
    /// Sent about once a second while a boss that others fight too is on the field.
    std::function<Routine()> m_DamageReport;

    /// Replaces the stage's monster level.
    std::function<int()> m_MonsterLevel;
    /// The character that every monster of the waves becomes.
    std::function<int()> m_BossCharIndex;
    /// Called before each of the infinity dungeon's waves.
    std::function<void()> m_OnNewWave;
    /// The tower: opens the same floor after a defeat and the next after a win. False when there is no next.
    std::function<bool(bool won)> m_OpenFloor;

    /// Binds a card of the mode's result window to one of the player's units, or to none.
    std::function<void(Heron*, int card)> m_LinkResultCard;
    /// While it is true the battle cannot be paused.
    std::function<bool()> m_IsResultShown;
    /// Answers the back key in the mode's battles in place of the pause window.
    std::function<void()> m_GoBack;
    /// Opens the window that the mode's battles are entered from.
    std::function<void()> m_OpenWindow;
};

}  // namespace crownlane
