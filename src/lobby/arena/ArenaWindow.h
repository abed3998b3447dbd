#pragma once

#include <array>

#include "frame/Window.h"

namespace crownlane {

class Button;

/// The special battle modes, in the order of the hub's buttons.
enum class ArenaWindowOpenType {
    None,
    DayDungeon,
    Raid,
    LogBridge,
    PVP,
    InfinityDungeon,
    TestTower,
    PrivateAzit,
    Azit,
    GuildBoss,
    RubyDungeon,
    ServerBattle,
    Server5WinBattle,
    MaxDPSBattle,
    AvgDPSBattle,
    WorldBoss,
};

/// The GUI id of that mode's button.
constexpr int ArenaButtonId(ArenaWindowOpenType type) { return 15309 + static_cast<int>(type); }

/// The mode hub: one button for each special battle mode, which opens that mode's window. The lobby's battle button
/// opens it, and it closes by its own button; a mode whose window is not installed keeps its button disabled.
class ArenaWindow : public Window {
public:
    ArenaWindow() : Window("ArenaWindow") {}

    void InitGUI() override;

    static constexpr int kTabCount = 14;

    /// The buttons of the first fourteen modes; the world boss's is not among them.
    std::array<Button*, kTabCount> m_TabBtns{};
};

}  // namespace crownlane
