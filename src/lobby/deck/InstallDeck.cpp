/*
 * Creates the deck window under the given node and connects it to battle set-up, the elite reset
 * box and three server replies. The stage, message boxes and server layer are used at once, so
 * they must exist before this runs.
 */
#include "lobby/deck/InstallDeck.h"

#include "battle/stage/Stage.h"
#include "frame/Main.h"
#include "frame/MessageBoxManager.h"
#include "lobby/deck/DeckWindowManager.h"
#include "net/PHPServerLayer.h"

namespace crownlane {

void InstallDeck(Node& parent) {
    DeckWindowManager& deck = Install(parent, Main::m_DeckWindowManager, "DeckWindowManager");
    // The handler holds a reference, so the window must outlive it.
    Main::m_Stage->m_OnBattleSetUp.emplace_back([&deck] { deck.CloseWindow(); });
    Main::m_MessageBoxManager->OnYes(GameMessageType::EliteDungeonReset, [&deck] { deck.ClickEliteResetOK(); });

    PHPServerLayer& server = *Main::m_PHPServerLayer;
    server.On("setselectedchar", deck, &DeckWindowManager::RES_SetSelectedChar);
    server.On("changeselectedchar", deck, &DeckWindowManager::RES_ChangeSelectedChar);
    server.On("resetelitedungeon", deck, &DeckWindowManager::RES_resetelitedungeon);
}

}  // namespace crownlane
