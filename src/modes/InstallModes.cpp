/*
 * Installs the windows of the world map, story and challenge modes under one parent node and wires
 * them to the rest of the game. The installs come first, because the later lines hand references
 * to those windows to the stage, the message box and the server layer. After that a server reply
 * reaches its window's RES method by request name.
 */
#include "modes/InstallModes.h"

#include "battle/stage/Stage.h"
#include "engine/scene/Node.h"
#include "frame/Main.h"
#include "frame/MessageBoxManager.h"
#include "modes/StoryQuestLobbyWindow.h"
#include "modes/clan/InstallClanModes.h"
#include "modes/day/InstallDayDungeon.h"
#include "modes/map/SotangResultWindow.h"
#include "modes/map/SotangWindow.h"
#include "modes/map/StageListWindow.h"
#include "modes/map/WorldMapWindow.h"
#include "modes/raid/InstallRaid.h"
#include "modes/ranked/InstallRanked.h"
#include "modes/story/StoryQuestWindow.h"
#include "modes/tower/InstallTower.h"
#include "net/PHPServerLayer.h"
#include "protocol/LoginReply.h"

namespace crownlane {

void InstallModes(Node& parent) {
    Install(parent, Main::m_StoryQuestLobbyWindow, "StoryQuestLobbyWindow");
    StoryQuestWindow& chapter = Install(parent, Main::m_StoryQuestWindow, "StoryQuestWindow");
    WorldMapWindow& map = Install(parent, Main::m_WorldMapWindow, "WorldMapWindow");
    StageListWindow& stages = Install(parent, Main::m_StageListWindow, "StageListWindow");
    SotangWindow& sweep = Install(parent, Main::m_SotangWindow, "SotangWindow");
    Install(parent, Main::m_SotangResultWindow, "SotangResultWindow");
    InstallRanked(parent);
    InstallDayDungeon(parent);
    InstallTower(parent);
    InstallClanModes(parent);
    InstallRaid(parent);

    // The lambda outlives this function, but `map` is itself a reference, so the capture refers to
    // the installed window and not to a local.
    Main::m_Stage->m_OnEliteCycle = [&map](bool on) { map.ShowEliteCycle(on); };
    // m_EnterSST is read when the player answers Yes, not here, so it must point to a stage by
    // then.
    Main::m_MessageBoxManager->OnYes(GameMessageType::EnterStage,
                                     [&stages] { stages.ClickEnterStage(*Main::m_MessageBoxManager->m_EnterSST); });

    PHPServerLayer& server = *Main::m_PHPServerLayer;
    server.On("eliteclearreward", map, &WorldMapWindow::RES_eliteclearreward);
    server.On("startsotang", sweep, &SotangWindow::RES_StartSotang);
    server.On("getstoryquestreward", chapter, &StoryQuestWindow::RES_getstoryquestreward);
    // This stores the index and draws nothing; the card follows at its next UpdateWindow.
    server.OnLogin([](const LoginReply& login) {
        Main::m_StoryQuestLobbyWindow->SetServerLastGetSQTIndex(login.m_LastStoryReward);
    });
}

}  // namespace crownlane
