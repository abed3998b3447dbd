/*
 * Creates the inn and the storehouse under the parent node and connects them to party changes, the
 * message box and the server's replies. The message box, the character manager and the server
 * layer must exist before this runs.
 */
#include "lobby/inn/InstallInn.h"

#include "frame/Main.h"
#include "frame/MessageBoxManager.h"
#include "lobby/inn/INNWindowManager.h"
#include "lobby/inn/StoreHouseWindow.h"
#include "net/PHPServerLayer.h"
#include "tables/CharacterManager.h"

namespace crownlane {

void InstallInn(Node& parent) {
    // Comes first, because the callbacks below keep a reference to this window.
    INNWindowManager& inn = Install(parent, Main::m_INNWindowManager, "INNWindowManager");
    Install(parent, Main::m_StoreHouseWindow, "StoreHouseWindow");
    Main::m_CharacterManager->m_OnPartyChanged = [&inn] { inn.UpdateCharSlot(); };
    Main::m_MessageBoxManager->OnYes(GameMessageType::ExpandINN, [&inn] { inn.Start(inn.REQ_ExpandInn()); });

    PHPServerLayer& server = *Main::m_PHPServerLayer;
    // These names must match the commands that the REQ_ methods send, or a reply would not find
    // its method.
    server.On("expandinn", inn, &INNWindowManager::RES_ExpandInn);
    server.On("setcharlock", inn, &INNWindowManager::RES_setcharlock);
    server.On("setcharstore", inn, &INNWindowManager::RES_setcharstore);
    server.On("skilllevelup", inn, &INNWindowManager::RES_skilllevelup);
    server.On("passiveopen", inn, &INNWindowManager::RES_passiveopen);
    server.On("passivereset", inn, &INNWindowManager::RES_passivereset);
    server.On("passiverubyreset", inn, &INNWindowManager::RES_passiverubyreset);
}

}  // namespace crownlane
