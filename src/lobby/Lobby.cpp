/*
 * Runs the game's top state machine, from the title through login, intro and naming to the lobby
 * and the stage. SetState merely records the wanted state, and FSM performs its entry on a later
 * pass, once per change. After entry, LOGIN alone is polled, for the login click. A successful
 * login loads the account step by step and then picks the intro for a player without a nickname,
 * or the lobby for others.
 */
#include "lobby/Lobby.h"

#include "base/Log.h"
#include "battle/field/BattleManager.h"
#include "battle/hud/StageWindowManager.h"
#include "battle/stage/Stage.h"
#include "frame/ErrorList.h"
#include "frame/Main.h"
#include "frame/MessageBoxManager.h"
#include "frame/SFXManager.h"
#include "frame/ShowText.h"
#include "items/FarmWindow.h"
#include "items/UsePotionWindow.h"
#include "lobby/LobbyBGWindow.h"
#include "lobby/hub/LobbyWindowManager.h"
#include "lobby/town/LobbyCharManager.h"
#include "net/CreateNickName.h"
#include "net/LoginWindow.h"
#include "net/PHPServerLayer.h"
#include "shop/AchievementListWindow.h"
#include "shop/DayRawardWindow.h"
#include "shop/TalkWindowManager.h"
#include "social/Clan_MyClanInfo_Window.h"
#include "social/chat/RealtimeChatting_Window.h"
#include "social/mail/MailBoxWindow.h"
#include "tables/CharacterManager.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {

namespace {

// SetState indexes this with the enum value, so the names must keep the order and number of the
// LOBBYSTATE values.
constexpr std::array kStateNames{"NONE", "LOGIN", "INTRO", "CREATENICKNAME", "LOBBY", "STAGE", "EDITMODE"};

/// Neither box holds the loading up: each ends the game when it is answered.
void CheckServerState(const UserData& data) {
    const MaintenanceStruct& server = data.m_MaintenanceStruct;
    if (server.ServerState == MaintenanceStruct::kInMaintenance) {
        Main::m_MessageBoxManager->Add_Message(GameMessageType::ExitApp,
                                               server.MaintenanceMessage[data.m_SelectedLanguageIndex]);
    }
    // Checked independently of the maintenance state, so both boxes can be added in one login.
    if (server.IsClientTooOld()) {
        Main::m_MessageBoxManager->Add_Message(GameMessageType::UpdateApp,
                                               ErrorList::GetErrorText(Text::UpdateRequired));
        Main::m_MustUpdate = true;
    }
}

void CloseIfOpen(const EntryBase& window) {
    if (window.IsOpen()) window.AsWindow()->CloseWindow();
}

void ShowTownInsteadOfTitle() {
    Main::m_SFXManager->PlaySound("Lobby");
    Main::m_LobbyCharManager->ShowTown(true);
    CloseIfOpen(Main::m_LobbyBGWindow);
    CloseIfOpen(Main::m_LoginWindow);
}

// The floor must exist in the stage table, because the row is dereferenced unchecked.
void OpenTalk(TalkType type, int floor) {
    const StageStateTable& row = *Main::m_GameTableManager->Find_SST_Table(floor);
    Main::m_TalkWindowManager->OpenWindow(type, row.StageIntroTalk[Main::m_UserData->m_SelectedLanguageIndex]);
}

}  // namespace

void Lobby::SetState(LOBBYSTATE state) {
    LogDebug("ChangeLobbyState {0}", kStateNames[static_cast<size_t>(state)]);
    // Clearing the flag makes FSM run the entry, even when the state set is the current one.
    m_StateLoop = false;
    m_CurState = state;
}

Routine Lobby::FSM() {
    while (true) {
        // Waiting on each pass gives the frame back, as the loop never ends by itself.
        co_await EndOfFrame();
        // The flag is raised before the entry runs, so that a SetState made during the entry
        // survives. Entering NONE shows it: the flag becomes true, EnterState sets LOGIN and
        // clears it, and the next pass enters LOGIN. Raising it afterwards would lose that change.
        if (!std::exchange(m_StateLoop, true)) {
            co_await EnterState();
        } else if (m_CurState == LOBBYSTATE::LOGIN && m_EventState.m_ClickLoginBtn) {
            co_await TryLogin();
        }
    }
}

Routine Lobby::EnterState() {
    switch (m_CurState) {
        case LOBBYSTATE::NONE: SetState(LOBBYSTATE::LOGIN); break;
        case LOBBYSTATE::LOGIN: EnterLogin(); break;
        case LOBBYSTATE::INTRO: EnterIntro(); break;
        case LOBBYSTATE::CREATENICKNAME: co_await EnterCreateNickName(); break;
        case LOBBYSTATE::LOBBY: EnterLobby(); break;
        case LOBBYSTATE::STAGE: EnterStage(); break;
        case LOBBYSTATE::EDITMODE: break;
    }
}

void Lobby::EnterLogin() {
    Main::m_SFXManager->PlaySound("Battle04");
    Main::m_LobbyBGWindow->SetLoadingText("");
    Main::m_LobbyBGWindow->OpenWindow();
    // Drops a click left over from an earlier login, which would otherwise start TryLogin on the
    // next pass.
    m_EventState.m_ClickLoginBtn = false;
}

Routine Lobby::TryLogin() {
    Main::m_LoginWindow->CloseWindow();
    Main::m_LobbyBGWindow->SetLoadingText("Login...");
    co_await Main::m_PHPServerLayer->REQ_Login();
    if (Main::m_PHPServerLayer->ParseDownloadData() == kResultOk) {
        co_await LoadAccount();
    } else {
        // Without this, FSM would see the old click and try again on the next pass, without
        // waiting for the player.
        m_EventState.m_ClickLoginBtn = false;
        Main::m_LobbyBGWindow->SetLoadingText("");
        Main::m_LoginWindow->OpenWindow(false);
    }
}

// The awaits run one after another, and FSM waits for the whole chain, so no state is entered
// until the SetState at the end. A player without a clan skips the clan request.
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
    co_await Main::m_MailBoxWindow->REQ_GetMailList();
    co_await Main::m_FarmWindow->REQ_getfarminfo();
    SetState(isNew ? LOBBYSTATE::INTRO : LOBBYSTATE::LOBBY);
}

void Lobby::EnterIntro() {
    ShowTownInsteadOfTitle();
    OpenTalk(TalkType::Intro, kIntroTalkFloor);
}

Routine Lobby::EnterCreateNickName() {
    // A player who already has a name gets neither the naming window nor the intro battle, and
    // m_FirstLogin stays as it was.
    if (!Main::m_UserData->m_UserInfo.m_NickName.empty()) co_return;
    // Kept through the intro battle until EnterLobby consumes it.
    m_FirstLogin = true;
    Main::m_CreateNickName->OpenWindow();
    co_await Main::m_CreateNickName->courtnCreateNickName();
    Main::m_Stage->m_StageType = StageType::Normal;
    Main::m_Stage->OpenStage(*Main::m_GameTableManager->Find_SST_Table(kIntroBattleFloor));
}

void Lobby::EnterLobby() {
    Main::m_RealtimeChatting_Window->ShowStart();
    Main::m_AchievementListWindow->UpdateNoticeOnly();
    Main::m_Stage->m_StageType = StageType::Normal;
    Main::m_Stage->Clear();
    Main::m_LobbyCharManager->InitMyCharData();
    Main::m_UsePotionWindow->OpenBuffWindow();
    Main::m_LobbyWindowManager->OpenWindow();
    ShowTownInsteadOfTitle();
    Main::m_StageWindowManager->CloseWindow();
    Main::m_AchievementListWindow->SummitAchievement();
    Main::m_TalkWindowManager->CloseWindow();
    Main::m_Stage->SetState(GAMEROOMSTATE::NONE);
    // The exchange lets the first talk appear once. That visit skips the day reward without using
    // it up, so a due one is still shown at the next entry to the lobby.
    if (std::exchange(m_FirstLogin, false)) {
        OpenTalk(TalkType::FirstLobbyTalk, kFirstLobbyTalkFloor);
    } else {
        ShowDueDayReward();
    }
}

void Lobby::EnterStage() {
    Main::m_LobbyCharManager->ShowTown(false);
    // The hub goes last, because it takes along the currency panel that the maps show as they close.
    CloseIfOpen(Main::m_DayDungeonWindow);
    CloseIfOpen(Main::m_StageListWindow);
    CloseIfOpen(Main::m_WorldMapWindow);
    Main::m_LobbyWindowManager->CloseWindow();
    Main::m_StageWindowManager->ShowStageIntro();
    // Comes last, after the town and the lobby windows are out of the way and the stage intro has
    // been shown.
    Main::m_Stage->SetState(GAMEROOMSTATE::READY);
}

void Lobby::ShowDueDayReward() {
    constexpr int kNoReward = -1;
    // Taking the index leaves -1 behind, so a reward opens once. With 2 stored, the window opens
    // for 2 and the next call does nothing; 0 is a valid index and opens too.
    const int reward = std::exchange(Main::m_UserData->iGetDayRewardArrayIndex, kNoReward);
    if (reward != kNoReward) Main::m_DayRawardWindow->OpenWindow(reward);
}

}  // namespace crownlane
