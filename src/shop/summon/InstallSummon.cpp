#include "shop/summon/InstallSummon.h"

#include "engine/scene/Node.h"
#include "frame/Main.h"
#include "net/UserData.h"
#include "shop/summon/SummonManager.h"
#include "shop/summon/SummonStoneManager.h"

namespace crownlane {

void InstallSummon(Node& parent) {
    Install(parent, Main::m_SummonManager, "SummonManager");
    Main::m_UserData->m_SummonStoneManager = &Main::m_UserData->GetNode().Add<SummonStoneManager>();

    Main::m_UserData->OnServerData([](const UserData& data) {
        data.m_SummonStoneManager->LoadStatString(data.m_SummonStoneStateServerData);
        Main::m_SummonManager->InitServerData(data.m_iSummonStoneGradeServerData, data.m_iSummonStartTimeServerData);
    });
}

}  // namespace crownlane
