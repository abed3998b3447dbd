#include "modes/InstallModes.h"

#include "engine/scene/Node.h"
#include "frame/Main.h"
#include "modes/StoryQuestLobbyWindow.h"
#include "net/PHPServerLayer.h"
#include "protocol/LoginReply.h"

namespace crownlane {

void InstallModes(Node& parent) {
    Install(parent, Main::m_StoryQuestLobbyWindow, "StoryQuestLobbyWindow");

    Main::m_PHPServerLayer->OnLogin([](const LoginReply& login) {
        Main::m_StoryQuestLobbyWindow->SetServerLastGetSQTIndex(login.m_LastStoryReward);
    });
}

}  // namespace crownlane
