#include "modes/ranked/InstallRanked.h"

#include "engine/scene/Node.h"
#include "frame/Main.h"
#include "modes/ranked/DPSBattleWindow.h"
#include "modes/ranked/InfinityDungeonWindow.h"
#include "modes/ranked/RankedResultWindow.h"
#include "net/PHPServerLayer.h"

namespace crownlane {
namespace {

void Answer(RankedWindow& window) {
    PHPServerLayer& server = *Main::m_PHPServerLayer;
    const RankedMember& member = window.Member();
    server.On(member.m_RankingCommand, window, &RankedWindow::RES_Ranking);
    server.On(member.m_StartCommand, window, &RankedWindow::RES_Start);
    server.On(member.m_EndCommand, window, &RankedWindow::RES_End);
}

}  // namespace

void InstallRanked(Node& parent) {
    Answer(Install(parent, Main::m_InfinityDungeonWindow, "InfinityDungeonWindow"));
    Answer(Install(parent, Main::m_MaxDPSBattleWindow, "MaxDPSBattleWindow"));
    Answer(Install(parent, Main::m_AvgDPSBattleWindow, "AvgDPSBattleWindow"));
    Install(parent, Main::m_InfinityDungeonResultWindow, "InfinityDungeonResultWindow");
    Install(parent, Main::m_MaxDPSBattleResultWindow, "MaxDPSBattleResultWindow");
    Install(parent, Main::m_AvgDPSBattleResultWindow, "AvgDPSBattleResultWindow");
}

}  // namespace crownlane
