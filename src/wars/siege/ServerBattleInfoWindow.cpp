/*
 * Fills in the siege detail window for one throne, which clans of different servers fight over.
 * OpenWindow picks the throne, DrawTarget shows its holder and server reward, and the key
 * overrides add the clan, the server and the battle figures to the siege requests. Registration
 * and the end of an attack have a second half on the game server: TakeRegistration starts the fee
 * request, and TakeEnd starts the reward and end requests.
 */
#include "wars/siege/ServerBattleInfoWindow.h"

#include <algorithm>

#include "base/Format.h"
#include "battle/field/BattleManager.h"
#include "engine/widgets/Label.h"
#include "frame/Main.h"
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

constexpr int kServerRewardId = 11407;

const UserData& Me() { return *Main::m_UserData; }

}  // namespace

ServerBattleInfoWindow::ServerBattleInfoWindow() : SiegeInfoWindow(kServerBattle) {}

void ServerBattleInfoWindow::InitGUI() {
    SiegeInfoWindow::InitGUI();
    m_ServerRewardLabel = &Find<Label>(kServerRewardId);
    // The hook runs isExistReg when it is called, so it answers for the list as it stands then,
    // not as it was at setup. It keeps this window's address, so the window must outlive it.
    Main::m_DeckWindowManager->Mode(StageType::ServerBattle).m_MayAttack = [this] { return isExistReg(); };
}

void ServerBattleInfoWindow::OpenWindow(ServerBattleTable& target) {
    m_pCurAZT = &target;
    // Cleared before the new throne opens, because DrawTarget leaves the label untouched when it
    // finds no record; otherwise the reward of the throne viewed before would stay.
    m_ServerRewardLabel->SetText("");
    OpenTarget(target.m_Index);
}

bool ServerBattleInfoWindow::isExistReg() const {
    // Index and server must both match, since clans of different servers may share an index: clan
    // 7 of server 1 is not clan 7 of server 2. An empty list gives false.
    return std::ranges::any_of(m_ClanList, [](const SiegeEntrant& clan) {
        return clan.m_Index == Me().m_UserInfo.m_MyClanIndex && clan.m_ServerIndex == Me().m_SelectedServerIndex;
    });
}

void ServerBattleInfoWindow::DrawTarget(const SiegeTarget& target) {
    // Kept as it stands: a throne without a holder shows "(xx)".
    OwnerLabel().SetText(OwnerText(*target.m_OwnerServer, *target.m_OwnerName));
    // The target carries the holder, but the server reward is read from the throne's own table
    // record, looked up by the same index.
    if (const ServerBattleTable* record = Main::m_GameTableManager->Find_SBT_Table(target.m_Index)) {
        m_ServerRewardLabel->SetText(Format("{0:N0}", record->m_RewardServerRubyCnt));
    }
}

void ServerBattleInfoWindow::AddInfoKeys(RequestPacket& keys) const {
    keys.Add("ServerIndex", Me().m_SelectedServerIndex);
}

// The clan index comes from the caller, while the security code, member count and name come from
// m_MyClanData, which must be filled by then.
void ServerBattleInfoWindow::AddRegisterKeys(RequestPacket& keys, int target, int clan) const {
    const ClanData& mine = Me().m_MyClanData;
    keys.Add("AttackAzitIndex", target)
        .Add("ClanIndex", clan)
        .Add("ClanSecurityCode", mine.m_ClanSecurityCode)
        .Add("ServerIndex", Me().m_SelectedServerIndex)
        .Add("MemberCnt", mine.m_MemberCnt)
        .Add("UserNickName", Me().m_UserInfo.m_NickName)
        .Add("ClanName", mine.m_ClanName);
}

void ServerBattleInfoWindow::TakeRegistration(const ReplyPacket&) {
    // The fee goes to the game server while the throne's server sends the new list.
    Start(REQ_comsumeserverbattleregruby());
}

void ServerBattleInfoWindow::AddStartKeys(RequestPacket& keys, int target, int clan) const {
    keys.Add("StageStartCnt", Me().m_UserInfo.m_StageStartCnt)
        .Add("AttackAzitIndex", target)
        .Add("ClanIndex", clan)
        .Add("ServerIndex", Me().m_SelectedServerIndex);
}

void ServerBattleInfoWindow::AddReportKeys(RequestPacket& keys) const {
    keys.Add("ClanIndex", Me().m_MyClanData.m_ClanIndex).Add("ServerIndex", Me().m_SelectedServerIndex);
}

void ServerBattleInfoWindow::AddEndKeys(RequestPacket& keys, std::int64_t damage, double bossHP) const {
    // StageStartCnt is read from the same field as in AddStartKeys, so start and end name the same
    // attack as long as the field is unchanged between them.
    keys.Add("StageStartCnt", Me().m_UserInfo.m_StageStartCnt)
        .Add("ClanIndex", Me().m_UserInfo.m_MyClanIndex)
        .Add("ServerIndex", Me().m_SelectedServerIndex)
        .Add("AttackPoint", damage)
        .Add("CurBossHP", Format("{0}", bossHP));
}

void ServerBattleInfoWindow::TakeEnd(const AzitResultInfo& result) {
    // With a conquest value of 1 and target 3, both the reward and the end request go out; with 0,
    // just the end request does. A negative target index also skips the reward.
    if (result.iIsMyConqure == 1 && CurrentTargetIndex() >= 0) {
        Start(REQ_getserverbattlereward(CurrentTargetIndex(), Me().m_UserInfo.m_MyClanIndex));
    }
    // Outside the condition, so the game server is told of the attack's end whether or not the
    // throne fell.
    Start(REQ_endserverbattle());
}

Routine ServerBattleInfoWindow::REQ_comsumeserverbattleregruby() {
    // Sent without keys, so this call does not tell the server a price.
    return Main::m_PHPServerLayer->Send("comsumeserverbattleregruby");
}

Routine ServerBattleInfoWindow::REQ_getserverbattlereward(int AttackAzitIndex, int ClanIndex) {
    return Main::m_PHPServerLayer->Send("getserverbattlereward", [AttackAzitIndex, ClanIndex](RequestPacket& keys) {
        keys.Add("AttackAzitIndex", AttackAzitIndex)
            .Add("ClanIndex", ClanIndex)
            .Add("ServerIndex", Me().m_SelectedServerIndex);
    });
}

Routine ServerBattleInfoWindow::REQ_endserverbattle() {
    // The damage is read when the request is made and captured by value, so a later change to the
    // stage info does not alter what is sent.
    const std::int64_t damage = Main::m_BattleManager->m_ClientStageStartInfo.m_TotalAttackValue;
    return Main::m_PHPServerLayer->Send("endserverbattle",
                                        [damage](RequestPacket& keys) { keys.Add("AttackPoint", damage); });
}

void ServerBattleInfoWindow::RES_comsumeserverbattleregruby(const ReplyPacket& reply) {
    if (Refused(reply)) return;
    // Column 1 is set as the jewel value, not added to it; a refused reply leaves the value alone.
    reply.ForEachRow([](const ReplyRow& row) { Main::m_UserData->m_JewelController.SetValue(row.Int(1)); });
}

// Nothing is taken from the reply beyond the refusal check, so its result is dropped.
void ServerBattleInfoWindow::RES_getserverbattlereward(const ReplyPacket& reply) { Refused(reply); }

void ServerBattleInfoWindow::RES_endserverbattle(const ReplyPacket& reply) { Refused(reply); }

}  // namespace crownlane
