#pragma once

#include "frame/Window.h"
#include "modes/raid/DefenseTownWindow.h"

namespace crownlane {

class SpecialWeaponSlot;

/// Won or lost, and the special weapon that a win may bring.
class RaidResultWindow final : public Window {
public:
    RaidResultWindow() : Window("RaidResultWindow") {}

    void InitGUI() override;
    void OpenWindow(const DefenseTowerBossData& result);
    /// Back to the lobby and the raid window.
    void ClickLobbyBtn();
    void GoBack() override { ClickLobbyBtn(); }

private:
    using Window::OpenWindow;

    Node* m_SuccessRoot = nullptr;
    Node* m_FailRoot = nullptr;
    Node* m_SpecialWeaponRoot = nullptr;
    SpecialWeaponSlot* m_SpecialWeaponSlot = nullptr;
};

}  // namespace crownlane
