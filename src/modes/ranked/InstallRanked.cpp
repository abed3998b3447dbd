/*
 * Installs the four ranked windows and their four result windows, and connects each ranked window
 * to its server replies. The command names come from the window's own member record, so a window
 * has to be installed before its replies can be registered. The world boss takes one reply more
 * than the others.
 */
#include "modes/ranked/InstallRanked.h"

#include "engine/scene/Node.h"
#include "frame/Main.h"
#include "modes/ranked/DPSBattleWindow.h"
#include "modes/ranked/InfinityDungeonWindow.h"
#include "modes/ranked/RankedResultWindow.h"
#include "modes/ranked/WorldBossWindow.h"
#include "net/PHPServerLayer.h"

namespace crownlane {
namespace {

// The window and the three handlers must name the same class for the template to deduce it. A
// pointer to a handler inherited from the base would have the base's type and not compile, which
// is why each window declares its own wrappers.
template <class Member>
void Answer(Member& window, void (Member::*ranking)(const ReplyPacket&), void (Member::*start)(const ReplyPacket&),
            void (Member::*end)(const ReplyPacket&)) {
    PHPServerLayer& server = *Main::m_PHPServerLayer;
    const RankedMember& member = window.Member();
    server.On(member.m_RankingCommand, window, ranking);
    server.On(member.m_StartCommand, window, start);
    server.On(member.m_EndCommand, window, end);
}

}  // namespace

void InstallRanked(Node& parent) {
    using Infinity = InfinityDungeonWindow;
    Answer(Install(parent, Main::m_InfinityDungeonWindow, "InfinityDungeonWindow"),
           &Infinity::RES_infinitydungeonranking, &Infinity::RES_StartInfinityDungeon,
           &Infinity::RES_EndInfinityDungeon);
    Answer(Install(parent, Main::m_MaxDPSBattleWindow, "MaxDPSBattleWindow"),
           &MaxDPSBattleWindow::RES_maxdpsbattleranking, &MaxDPSBattleWindow::RES_StartMaxDPSBattle,
           &MaxDPSBattleWindow::RES_EndMaxDPSBattle);
    Answer(Install(parent, Main::m_AvgDPSBattleWindow, "AvgDPSBattleWindow"),
           &AvgDPSBattleWindow::RES_avgdpsbattleranking, &AvgDPSBattleWindow::RES_StartAvgDPSBattle,
           &AvgDPSBattleWindow::RES_EndAvgDPSBattle);
    // Kept in a reference because the health report below needs the window again.
    WorldBossWindow& worldBoss = Install(parent, Main::m_WorldBossWindow, "WorldBossWindow");
    Answer(worldBoss, &WorldBossWindow::RES_worldbossranking, &WorldBossWindow::RES_StartWorldBoss,
           &WorldBossWindow::RES_EndWorldBoss);
    Main::m_PHPServerLayer->On("reportreduceworldbosshp", worldBoss, &WorldBossWindow::RES_reportreducehp);
    // The result windows receive no server replies here. The infinity dungeon and the damage
    // trials reach theirs through Main at the time of use, so installing them last is enough.
    Install(parent, Main::m_InfinityDungeonResultWindow, "InfinityDungeonResultWindow");
    Install(parent, Main::m_WorldBossResultWindow, "WorldBossResultWindow");
    Install(parent, Main::m_MaxDPSBattleResultWindow, "MaxDPSBattleResultWindow");
    Install(parent, Main::m_AvgDPSBattleResultWindow, "AvgDPSBattleResultWindow");
}

}  // namespace crownlane
