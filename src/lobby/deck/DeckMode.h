#pragma once

#include <functional>

namespace crownlane {

/// What a game mode lends to the deck window's enter button; see `DeckWindowManager::Mode`.
struct DeckMode {
    /// Runs once the gate lets the party through. Modes whose gate asks a question start from that box's Yes instead.
    std::function<void()> m_Start = [] {};
    /// The ranked modes: today's attempts, which set the price.
    std::function<int()> m_AttackCnt = [] { return 0; };
    /// The clan hideout: the gold that an attack costs.
    std::function<int()> m_AttackPrice = [] { return 0; };
    /// PvP: false while the player holds a chair. The cross-server battle: whether the clan is registered.
    std::function<bool()> m_MayAttack = [] { return false; };
};

}  // namespace crownlane
