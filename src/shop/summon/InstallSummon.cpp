/*
 * Sets up the summon windows and managers, routes the server's summon replies to the summon
 * manager and subscribes to loaded user data. The windows must be installed first, because the
 * code below dereferences the summon manager's pointer from Main.
 */
#include "shop/summon/InstallSummon.h"

#include "engine/scene/Node.h"
#include "frame/Main.h"
#include "net/PHPServerLayer.h"
#include "net/UserData.h"
#include "shop/summon/SpecialSummonWindow.h"
#include "shop/summon/SummonAllResultWindow.h"
#include "shop/summon/SummonManager.h"
#include "shop/summon/SummonStoneManager.h"
#include "shop/summon/SummonWindowManager.h"
#include "shop/summon/SummoningWindowManager.h"

namespace crownlane {

void InstallSummon(Node& parent) {
    Install(parent, Main::m_SummonManager, "SummonManager");
    Install(parent, Main::m_SummonWindowManager, "SummonWindowManager");
    Install(parent, Main::m_SummoningWindowManager, "SummoningWindowManager");
    Install(parent, Main::m_SpecialSummonWindow, "SpecialSummonWindow");
    Install(parent, Main::m_SummonAllResultWindow, "SummonAllResultWindow");
    // The stone manager is a component on the user data's own node, not a window under the parent.
    Main::m_UserData->m_SummonStoneManager = &Main::m_UserData->GetNode().Add<SummonStoneManager>();

    PHPServerLayer& server = *Main::m_PHPServerLayer;
    SummonManager& summons = *Main::m_SummonManager;
    // The handlers are bound to this one manager object, so it has to exist for as long as replies
    // can arrive.
    server.On("startsummon", summons, &SummonManager::RES_StartSummon);
    server.On("skipsummon", summons, &SummonManager::RES_SkipSummon);
    server.On("summon", summons, &SummonManager::RES_Summon);
    server.On("instantsummon", summons, &SummonManager::RES_InstantSummon);
    server.On("instantsummonall", summons, &SummonManager::RES_InstantSummonAll);

    // Runs when server data is reported, not now. It restores the stones, then the summon in
    // progress, whose grade and start time decide the state shown.
    Main::m_UserData->OnServerData([](const UserData& data) {
        data.m_SummonStoneManager->LoadStatString(data.m_SummonStoneStateServerData);
        Main::m_SummonManager->InitServerData(data.m_iSummonStoneGradeServerData, data.m_iSummonStartTimeServerData);
    });
}

}  // namespace crownlane
