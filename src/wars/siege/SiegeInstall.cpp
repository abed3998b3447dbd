/*
 * Connects one siege's windows to the server connection, the battle stage and the deck window.
 * InstallSiege routes the replies to the detail window; HookSiegeBattles, called from that
 * window's InitGUI, sets the callbacks by which battle and deck reach back into the siege. The
 * callbacks hold references, so the windows and the member must outlive them.
 */
#include "battle/stage/Stage.h"
#include "frame/Main.h"
#include "lobby/deck/DeckWindowManager.h"
#include "net/ServerConnection.h"
#include "net/UserData.h"
#include "wars/siege/SiegeInfoWindow.h"
#include "wars/siege/SiegeResultWindow.h"

namespace crownlane {

void InstallSiege(const SiegeMember& member) {
    SiegeInfoWindow& detail = member.m_InfoWindow();
    const SiegeCommands& commands = member.m_Commands;
    ServerConnection& connection = member.m_Connection();
    connection.On(commands.m_Info, detail, &SiegeInfoWindow::RES_getazitinfo);
    connection.On(commands.m_Register, detail, &SiegeInfoWindow::RES_regazitattack);
    connection.On(commands.m_Start, detail, &SiegeInfoWindow::RES_startazit);
    connection.On(commands.m_Report, detail, &SiegeInfoWindow::RES_reportreducehp);
    connection.On(commands.m_End, detail, &SiegeInfoWindow::RES_endazit);
}

void HookSiegeBattles(const SiegeMember& member) {
    SiegeInfoWindow& detail = member.m_InfoWindow();
    SiegeMapWindow& map = member.m_MapWindow();
    BattleMode& battle = Main::m_Stage->Mode(member.m_StageType);
    battle.m_DamageReport = [&detail] { return detail.REQ_reportreducehp(); };
    battle.m_EndRequest = [&detail] { return detail.REQ_endazit(); };
    battle.m_OpenWindow = [&map] { map.OpenWindow(); };
    battle.m_IsResultShown = [&member] { return member.m_ResultWindow().m_isVisible; };
    DeckMode& deck = Main::m_DeckWindowManager->Mode(member.m_StageType);
    // The target and the clan index are read when the battle starts, not when the hook is set, so
    // the target opened last is the one attacked.
    deck.m_Start = [&detail] {
        detail.Start(detail.REQ_startazit(detail.CurrentTargetIndex(), Main::m_UserData->m_UserInfo.m_MyClanIndex));
    };
    deck.m_AttackPrice = [&detail] { return static_cast<int>(detail.m_iAttackPrice); };
    // The guard also protects another mode: a member without practice bosses may have
    // m_TestStageType at its default, Normal, and the lines below would replace that mode's
    // callbacks.
    if (member.m_TestBossHP.empty()) return;

    // The practice battle sends nothing and has no result: the pause window's go-back leads out of it.
    Main::m_Stage->Mode(member.m_TestStageType).m_OpenWindow = [&map] { map.OpenWindow(); };
    Main::m_DeckWindowManager->Mode(member.m_TestStageType).m_Start = [&detail] { detail.ClickTestAttackBtn2(); };
}

}  // namespace crownlane
