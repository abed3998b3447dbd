/*
 * Shows how a raid ended: the panel and sound for a win or a loss and, after a win, the special
 * weapon that dropped. Leaving closes this window and then goes back through the pause window.
 */
#include "modes/raid/RaidResultWindow.h"

#include "battle/hud/PauseWindow.h"
#include "frame/Main.h"
#include "frame/SFXManager.h"
#include "items/weapons/SpecialWeaponSlot.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {
namespace {

constexpr int kSuccessRoot = 3101;
constexpr int kFailRoot = 3102;
constexpr int kLobbyId = 3109;
constexpr int kWeaponRoot = 3110;
constexpr int kWeaponCell = 3111;

}  // namespace

void RaidResultWindow::InitGUI() {
    m_SuccessRoot = &FindNode(kSuccessRoot);
    m_FailRoot = &FindNode(kFailRoot);
    m_SpecialWeaponRoot = &FindNode(kWeaponRoot);
    m_SpecialWeaponSlot = &FindNode(kWeaponCell).Add<SpecialWeaponSlot>();
    Bind(kLobbyId, [this] { ClickLobbyBtn(); });
}

void RaidResultWindow::OpenWindow(const DefenseTowerBossData& result) {
    Window::OpenWindow();
    // Exactly 1 is a win; any other value shows the failure panel.
    const bool won = result.m_isWin == 1;
    PlaySound(won ? "victory_2" : "stagefail_2");
    m_SuccessRoot->SetActive(won);
    m_FailRoot->SetActive(!won);
    // A loss or an index of -1 skips the lookup. With no weapon found the cell keeps its former
    // data, so its root must be hidden below.
    const SpecialWeaponTable* weapon = won && result.m_DropSpecialWeaponIndex != -1
                                           ? Main::m_GameTableManager->Find_SWT_Table(result.m_DropSpecialWeaponIndex)
                                           : nullptr;
    if (weapon) m_SpecialWeaponSlot->SetData(weapon);
    m_SpecialWeaponRoot->SetActive(weapon != nullptr);
}

void RaidResultWindow::ClickLobbyBtn() {
    CloseWindow();
    Main::m_PauseWindow->ClickGoBack();
}

}  // namespace crownlane
