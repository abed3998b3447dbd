/*
 * Fills in the siege detail window for one square of the board, where single players rather than
 * clans take part. OpenWindow picks the square, the deck window's start hook leads to
 * ClickAttackBtn, and the key overrides add the player's m_RecomCode, his server or both to the
 * requests. An accepted registration and a conquest each start a follow-up request to the game
 * server through m_PHPServerLayer, for the fee and for the reward.
 */
#include "wars/siege/Server5WinBattleInfoWindow.h"

#include <algorithm>

#include "base/Format.h"
#include "engine/widgets/Label.h"
#include "frame/Main.h"
#include "frame/ShowText.h"
#include "frame/Text.h"
#include "lobby/deck/DeckWindowManager.h"
#include "net/PHPServerLayer.h"
#include "net/Refusals.h"
#include "net/UserData.h"
#include "protocol/ReplyPacket.h"
#include "protocol/RequestPacket.h"
#include "tables/data/GameTableManager.h"
#include "wars/siege/ServerBattleMember.h"
#include "wars/siege/ServerBattleRules.h"

namespace crownlane {
namespace {

const UserData& Me() { return *Main::m_UserData; }

}  // namespace

Server5WinBattleInfoWindow::Server5WinBattleInfoWindow() : SiegeInfoWindow(kServer5WinBattle) {}

void Server5WinBattleInfoWindow::InitGUI() {
    SiegeInfoWindow::InitGUI();
    // The hook keeps this window's address, so the window must live as long as the deck window can
    // call it.
    Main::m_DeckWindowManager->Mode(StageType::Server5WinBattle).m_Start = [this] { ClickAttackBtn(); };
}

void Server5WinBattleInfoWindow::OpenWindow(Server5WinBattleTable& cell) {
    m_pCurAZT = &cell;
    OpenTarget(cell.m_Index);
}

// The registration test comes first, so an empty or not yet filled list gives the message and
// sends nothing. The clan index is handed to the start request, but AddStartKeys ignores its last
// argument and names the player instead.
void Server5WinBattleInfoWindow::ClickAttackBtn() {
    if (!isExistReg()) return ShowText(Text::CellNotRegistered);
    if (CurrentTargetIndex() >= 0) Start(REQ_startazit(CurrentTargetIndex(), Me().m_UserInfo.m_MyClanIndex));
}

// Both parts must match, since the list mixes servers: code 41 on server 2 is not code 41 on
// server 5.
bool Server5WinBattleInfoWindow::IsOwn(const SiegeEntrant& entrant) const {
    return entrant.m_Index == Me().m_UserInfo.m_RecomCode && entrant.m_ServerIndex == Me().m_SelectedServerIndex;
}

bool Server5WinBattleInfoWindow::isExistReg() const {
    return std::ranges::any_of(m_ClanList, [this](const SiegeEntrant& entrant) { return IsOwn(entrant); });
}

void Server5WinBattleInfoWindow::DrawTarget(const SiegeTarget& target) {
    // Kept as it stands: a square without a holder shows "(xx)".
    OwnerLabel().SetText(OwnerText(*target.m_OwnerServer, *target.m_OwnerName));
}

void Server5WinBattleInfoWindow::AddInfoKeys(RequestPacket& keys) const {
    keys.Add("ServerIndex", Me().m_SelectedServerIndex);
}

// UserIndex carries m_RecomCode, the same value IsOwn looks for in the list of registered players.
void Server5WinBattleInfoWindow::AddRegisterKeys(RequestPacket& keys, int target, int) const {
    keys.Add("AttackAzitIndex", target)
        .Add("UserIndex", Me().m_UserInfo.m_RecomCode)
        .Add("ServerIndex", Me().m_SelectedServerIndex)
        .Add("UserNickName", Me().m_UserInfo.m_NickName);
}

void Server5WinBattleInfoWindow::TakeRegistration(const ReplyPacket&) {
    // The fee goes to the game server while the board's server sends the new list.
    Start(REQ_comsumeserver5winbattleregruby());
}

void Server5WinBattleInfoWindow::AddStartKeys(RequestPacket& keys, int target, int) const {
    keys.Add("StageStartCnt", Me().m_UserInfo.m_StageStartCnt)
        .Add("AttackAzitIndex", target)
        .Add("UserIndex", Me().m_UserInfo.m_RecomCode)
        .Add("ServerIndex", Me().m_SelectedServerIndex);
}

void Server5WinBattleInfoWindow::AddReportKeys(RequestPacket& keys) const {
    keys.Add("UserIndex", Me().m_UserInfo.m_RecomCode).Add("ServerIndex", Me().m_SelectedServerIndex);
}

// Boss health goes out as text made by Format, while the damage stays an integer.
void Server5WinBattleInfoWindow::AddEndKeys(RequestPacket& keys, std::int64_t damage, double bossHP) const {
    keys.Add("StageStartCnt", Me().m_UserInfo.m_StageStartCnt)
        .Add("UserIndex", Me().m_UserInfo.m_RecomCode)
        .Add("ServerIndex", Me().m_SelectedServerIndex)
        .Add("AttackPoint", damage)
        .Add("CurBossHP", Format("{0}", bossHP));
}

void Server5WinBattleInfoWindow::TakeEnd(const AzitResultInfo& result) {
    // Only a value of 1 asks for the reward, and a negative target index never reaches the
    // request.
    if (result.iIsMyConqure == 1 && CurrentTargetIndex() >= 0) {
        Start(REQ_getserver5winbattlereward(CurrentTargetIndex()));
    }
}

Routine Server5WinBattleInfoWindow::REQ_comsumeserver5winbattleregruby() {
    // Sent without keys, so this call does not tell the server a price.
    return Main::m_PHPServerLayer->Send("comsumeserver5winbattleregruby");
}

Routine Server5WinBattleInfoWindow::REQ_getserver5winbattlereward(int AttackAzitIndex) {
    return Main::m_PHPServerLayer->Send("getserver5winbattlereward", [AttackAzitIndex](RequestPacket& keys) {
        keys.Add("AttackAzitIndex", AttackAzitIndex).Add("ServerIndex", Me().m_SelectedServerIndex);
    });
}

void Server5WinBattleInfoWindow::RES_comsumeserverbattleregruby(const ReplyPacket& reply) {
    if (Refused(reply)) return;
    // Column 1 is set as the jewel value, not added to it; a refused reply leaves the value alone.
    reply.ForEachRow([](const ReplyRow& row) { Main::m_UserData->m_JewelController.SetValue(row.Int(1)); });
}

void Server5WinBattleInfoWindow::RES_getserverbattlereward(const ReplyPacket& reply) { Refused(reply); }

}  // namespace crownlane
