/*
 * Creates the lobby's windows and managers and connects them to the server replies, the battle
 * stage, the roster and the user data. The server layer, stage, character manager, user data and
 * login window are dereferenced here, so they must be in place before InstallLobby runs.
 */
#include "lobby/InstallLobby.h"

#include "battle/stage/Stage.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Node.h"
#include "frame/Main.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyBGWindow.h"
#include "lobby/arena/ArenaWindow.h"
#include "lobby/arena/ScoreWindow.h"
#include "lobby/hub/LobbyWindowManager.h"
#include "lobby/party/CharTalkManager.h"
#include "lobby/town/LobbyCharManager.h"
#include "net/LoginWindow.h"
#include "net/PHPServerLayer.h"
#include "net/UserData.h"
#include "tables/CharacterManager.h"

namespace crownlane {

namespace {

void InstallHub(Node& parent) {
    auto& hub = Install(parent, Main::m_LobbyWindowManager, "LobbyWindowManager", LoadLayout("GoldPanel", parent));
    auto& town = Install(parent, Main::m_LobbyCharManager, "LobbyCharManager");
    Install(parent, Main::m_CharTalkManager, "CharTalkManager");

    PHPServerLayer& server = *Main::m_PHPServerLayer;
    server.On("changegiftboxtoggle", hub, &LobbyWindowManager::RES_ChangeGiftBoxToggle);
    server.On("getservertime", hub, &LobbyWindowManager::RES_GetServerTime);
    server.On("gettimeticket", hub, &LobbyWindowManager::RES_gettimeticket);
    server.On("reportmypos", town, &LobbyCharManager::RES_reportmypos);
    // This callback and those below hold references, so the hub and the town must outlive the
    // objects that store them.
    server.OnLogin([&hub](const LoginReply& login) { hub.TakeLogin(login); });

    // Battle set-up keeps a list of callbacks, to which the arena adds its own later. The hooks
    // below hold a single one, so another assignment would replace it.
    Main::m_Stage->m_OnBattleSetUp.push_back([&hub] { hub.CloseWindow(); });
    Main::m_Stage->m_OnBoxGauge = [&hub](int gauge) { hub.SetBoxGaugeValue(gauge); };
    Main::m_CharacterManager->m_OnBattleRating = [&hub](int rating) { hub.ShowBattleRating(rating); };
    Main::m_UserData->m_OnProfileChanged = [&hub, &town] {
        hub.UpdateUserInfo();
        // The town figure is rebuilt only while the hub is visible; Lobby::EnterLobby rebuilds it
        // on the way back in.
        if (hub.m_isVisible) town.InitMyCharData();
    };
}

}  // namespace

void InstallLobby(Node& parent) {
    Install(parent, Main::m_LobbyBGWindow, "LobbyBGWindow");
    Install(parent, Main::m_Lobby, "Lobby");
    Main::m_LoginWindow->m_OnServerChosen = [] { Main::m_Lobby->ClickLogin(); };
    InstallHub(parent);
    ArenaWindow& arena = Install(parent, Main::m_ArenaWindow, "ArenaWindow");
    Main::m_Stage->m_OnBattleSetUp.push_back([&arena] { arena.CloseWindow(); });
    ScoreWindow& score = Install(parent, Main::m_ScoreWindow, "ScoreWindow");
    Main::m_PHPServerLayer->On("score", score, &ScoreWindow::RES_Score);
}

}  // namespace crownlane
