#include "lobby/InstallLobby.h"

#include "engine/scene/Node.h"
#include "frame/Main.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyBGWindow.h"
#include "net/LoginWindow.h"

namespace crownlane {

void InstallLobby(Node& parent) {
    Install(parent, Main::m_LobbyBGWindow, "LobbyBGWindow");
    Install(parent, Main::m_Lobby, "Lobby");
    Main::m_LoginWindow->m_OnServerChosen = [] { Main::m_Lobby->ClickLogin(); };
}

}  // namespace crownlane
