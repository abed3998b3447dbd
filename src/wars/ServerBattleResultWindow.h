#pragma once

#include <string>
#include <utility>

#include "battle/stage/AzitResultInfo.h"
#include "frame/Window.h"

namespace crownlane {

class Gauge;
class Label;

/// How far a war's boss fell in one battle, and the player's share of it. Both wars lay it out alike from their own
/// first id.
class WarResultWindow : public Window {
public:
    void InitGUI() override;
    void OpenWindow(const AzitResultInfo& result);

protected:
    WarResultWindow(std::string layout, int firstId) : Window(std::move(layout)), m_FirstId(firstId) {}

private:
    using Window::OpenWindow;

    int m_FirstId;
    Gauge* m_ConquerProgressGauge = nullptr;
    Label* m_ConquerPercentLabel = nullptr;
    Label* m_MyConquerPercentageLabel = nullptr;
    Label* m_MyAttackDamageLabel = nullptr;
    Label* m_HPLabel = nullptr;
};

/// The result of a battle for a throne.
class ServerBattleResultWindow final : public WarResultWindow {
public:
    ServerBattleResultWindow() : WarResultWindow("ServerBattleResultWindow", 11600) {}

    /// Back to the lobby, the thrones and the throne fought for.
    void GoBack() override;
};

/// The result of a battle for a square of the board.
class Server5WinBattleResultWindow final : public WarResultWindow {
public:
    Server5WinBattleResultWindow() : WarResultWindow("Server5WinBattleResultWindow", 12700) {}

    /// Back to the lobby, the board and the square fought for.
    void GoBack() override;
};

}  // namespace crownlane
