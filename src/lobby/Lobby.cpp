#include "lobby/Lobby.h"

#include "base/Log.h"
#include "battle/field/BattleManager.h"
#include "frame/ErrorList.h"
#include "frame/Main.h"
#include "frame/MessageBoxManager.h"
#include "frame/SFXManager.h"
#include "frame/ShowText.h"
#include "lobby/LobbyBGWindow.h"
#include "net/CreateNickName.h"
#include "net/LoginWindow.h"
#include "net/PHPServerLayer.h"
#include "social/Clan_MyClanInfo_Window.h"
#include "tables/CharacterManager.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {

namespace {

constexpr std::array kStateNames{"NONE", "LOGIN", "INTRO", "CREATENICKNAME", "LOBBY", "STAGE", "EDITMODE"};

/// Neither box holds the loading up: each ends the game when it is answered.
void CheckServerState(const UserData& data) {
    const MaintenanceStruct& server = data.m_MaintenanceStruct;
    if (server.ServerState == MaintenanceStruct::kInMaintenance) {
        Main::m_MessageBoxManager->Add_Message(GameMessageType::ExitApp,
                                               server.MaintenanceMessage[data.m_SelectedLanguageIndex]);
    }
    if (server.IsClientTooOld()) {
        Main::m_MessageBoxManager->Add_Message(GameMessageType::UpdateApp,
                                               ErrorList::GetErrorText(Text::UpdateRequired));
        Main::m_MustUpdate = true;
    }
}

}  // namespace

void Lobby::SetState(LOBBYSTATE state) {
    LogDebug("ChangeLobbyState {0}", kStateNames[static_cast<size_t>(state)]);
    m_StateLoop = false;
    m_CurState = state;
}

Routine Lobby::FSM() {
    while (true) {
        co_await EndOfFrame();
        if (!std::exchange(m_StateLoop, true)) {
            co_await EnterState();
        } else if (m_CurState == LOBBYSTATE::LOGIN && m_ClickLoginBtn) {
            co_await TryLogin();
        }
    }
}

Routine Lobby::EnterState() {
    switch (m_CurState) {
        case LOBBYSTATE::NONE: SetState(LOBBYSTATE::LOGIN); break;
        case LOBBYSTATE::LOGIN: EnterLogin(); break;
        // TODO(lobby): play the intro talk first
        case LOBBYSTATE::INTRO: SetState(LOBBYSTATE::CREATENICKNAME); break;
        case LOBBYSTATE::CREATENICKNAME: co_await EnterCreateNickName(); break;
        // TODO(lobby): open the lobby hub, and hand over to the battle
        case LOBBYSTATE::LOBBY:
        case LOBBYSTATE::STAGE:
        case LOBBYSTATE::EDITMODE: break;
    }
}

void Lobby::EnterLogin() {
    Main::m_SFXManager->PlaySound("Battle04");
    Main::m_LobbyBGWindow->SetLoadingText("");
    Main::m_LobbyBGWindow->OpenWindow();
    m_ClickLoginBtn = false;
}

Routine Lobby::TryLogin() {
    Main::m_LoginWindow->CloseWindow();
    Main::m_LobbyBGWindow->SetLoadingText("Login...");
    co_await Main::m_PHPServerLayer->REQ_Login();
    if (Main::m_PHPServerLayer->ParseDownloadData() == kResultOk) {
        co_await LoadAccount();
    } else {
        m_ClickLoginBtn = false;
        Main::m_LobbyBGWindow->SetLoadingText("");
        Main::m_LoginWindow->OpenWindow(false);
    }
}

Routine Lobby::LoadAccount() {
    UserData& data = *Main::m_UserData;
    Main::m_GameTableManager->LoadGameTable(data.m_SelectedLanguageIndex, GetRandom());
    CheckServerState(data);
    const bool isNew = data.m_UserInfo.m_NickName.empty();
    if (data.m_UserInfo.m_MyClanIndex != kNoClan) co_await Main::m_Clan_MyClanInfo_Window->REQ_myclaninfo();
    // Heroes are rated as they join the roster, and their equipment counts.
    Main::m_BattleManager->SetArtifactState(true, 0, data.m_EquipHaveStateServerData);
    co_await Main::m_CharacterManager->REQ_GetCharInven();
    data.InitServerData();
    // TODO(lobby): fetch the mail list and the farm
    SetState(isNew ? LOBBYSTATE::INTRO : LOBBYSTATE::LOBBY);
}

Routine Lobby::EnterCreateNickName() {
    if (!Main::m_UserData->m_UserInfo.m_NickName.empty()) co_return;
    Main::m_LobbyBGWindow->SetLoadingText("");
    Main::m_CreateNickName->OpenWindow();
    co_await Main::m_CreateNickName->courtnCreateNickName();
    // TODO(lobby): fight the tutorial battle first
    SetState(LOBBYSTATE::LOBBY);
}

}  // namespace crownlane
