/*
 * Takes a siege from the attack button to the result. The button opens the deck window; an
 * accepted start reply gives the boss's hit points to EnterBattle, which closes the siege's
 * windows and opens the stage. The end request sends the damage dealt and the boss's remaining hit
 * points. An accepted end shows the server's result, a refused one a result worked out here. What
 * differs between sieges is read from m_Member.
 */
#include "base/Format.h"
#include "battle/field/BattleManager.h"
#include "battle/hud/StageWindowManager.h"
#include "battle/stage/Achievements.h"
#include "battle/stage/Stage.h"
#include "frame/ErrorList.h"
#include "frame/Main.h"
#include "frame/ShowText.h"
#include "frame/Text.h"
#include "lobby/deck/DeckWindowManager.h"
#include "net/Refusals.h"
#include "net/ServerConnection.h"
#include "net/UserData.h"
#include "protocol/ReplyPacket.h"
#include "protocol/RequestPacket.h"
#include "wars/pvp/PvPWindow.h"
#include "wars/siege/SiegeFigures.h"
#include "wars/siege/SiegeInfoWindow.h"
#include "wars/siege/SiegeResultWindow.h"
#include "wars/siege/SiegeRules.h"

namespace crownlane {
namespace {

const ServerStageStartInfo& Tally() { return Main::m_BattleManager->m_ClientStageStartInfo; }

}  // namespace

StageStateTable SiegeInfoWindow::BattleStage() const {
    const SiegeStage& stage = m_Member.m_Stage;
    return {.m_iMonsterLevel = stage.m_Level, .m_UseMapIndex = stage.m_Map, .m_iMGT_Index = stage.m_Group};
}

void SiegeInfoWindow::ClickAttackBtn() {
    // The deck window covers the detail, and what it says must show over it.
    KeepNotices(false);
    m_pSST = BattleStage();
    Main::m_DeckWindowManager->OpenWindow(m_pSST, ErrorList::GetErrorText(m_Member.m_DeckTitle), m_Member.m_StageType,
                                          m_Member.m_DeckSubIndex);
}

void SiegeInfoWindow::ClickTestAttackBtn() {
    // A siege without test hit points has no test battle, so nothing may change before this check.
    if (m_Member.m_TestBossHP.empty()) return;
    KeepNotices(false);
    m_pSST = BattleStage();
    Main::m_DeckWindowManager->OpenWindow(m_pSST, ErrorList::GetErrorText(m_Member.m_TestDeckTitle),
                                          m_Member.m_TestStageType, m_Member.m_DeckSubIndex);
}

// Serves the real and the test battle; a type other than the member's own is passed on with the
// title as a flag. An unknown target gives an empty title and does not stop the battle.
// OpenAzitStage comes last and replaces the type set here, which matters only for a test.
void SiegeInfoWindow::EnterBattle(StageType type, std::int64_t bossHP) {
    Main::m_Stage->m_StageType = type;
    Main::m_BattleManager->SetServerStageStartInfo({.m_ItemDropCnt = {-1, -1, -1, 0}, .m_RaidBossMaxHP = bossHP});
    m_Member.m_MapWindow().CloseWindow();
    CloseWindow();
    Main::m_BattleManager->ResetGroupInfo();
    const std::optional<SiegeTarget> target = CurrentTarget();
    Main::m_StageWindowManager->SetSiegeTitle(
        target ? (*target->m_Name)[Main::m_UserData->m_SelectedLanguageIndex] : std::string(),
        type != m_Member.m_StageType);
    OpenAzitStage();
}

void SiegeInfoWindow::OpenAzitStage() {
    Stage& room = *Main::m_Stage;
    room.m_StageType = m_Member.m_StageType;
    m_pSST = BattleStage();
    room.OpenStage(m_pSST);
    if (Main::m_PvPWindow->m_isVisible) Main::m_PvPWindow->CloseWindow();
}

void SiegeInfoWindow::ClickTestAttackBtn2() {
    EnterBattle(m_Member.m_TestStageType, TestBossHP(m_Member, m_CurTargetIndex));
    // The opener sets the real siege's type.
    Main::m_Stage->m_StageType = m_Member.m_TestStageType;
}

Routine SiegeInfoWindow::REQ_startazit(int AttackAzitIndex, int ClanIndex) {
    return m_Member.m_Connection().Send(
        m_Member.m_Commands.m_Start,
        [this, AttackAzitIndex, ClanIndex](RequestPacket& keys) { AddStartKeys(keys, AttackAzitIndex, ClanIndex); });
}

// The clan's index goes out for player sieges too, unlike in the report and end requests.
void SiegeInfoWindow::AddStartKeys(RequestPacket& keys, int target, int clan) const {
    keys.Add("StageStartCnt", Main::m_UserData->m_UserInfo.m_StageStartCnt)
        .Add("AttackAzitIndex", target)
        .Add("ClanIndex", clan);
}

// A refusal, or an accepted reply without rows, leaves the windows as they are and starts no
// battle.
void SiegeInfoWindow::RES_startazit(const ReplyPacket& reply) {
    if (Refused(reply, m_Member.m_StartRefusals)) return;
    const SiegeStartRow& at = m_Member.m_StartRow;
    std::optional<std::int64_t> bossHP;
    reply.ForEachRow([this, &at, &bossHP](const ReplyRow& row) {
        // The fields are read before any is stored, so one that fails to read leaves the start
        // count and the purse as they were.
        const std::int64_t hitPoints = row.Long(at.m_MaxHP);
        const int startCount = at.m_StartCount >= 0 ? row.Int(at.m_StartCount) : 0;
        const std::int64_t purse = at.m_Purse >= 0 ? row.Long(at.m_Purse) : 0;
        if (at.m_StartCount >= 0) Main::m_UserData->m_UserInfo.m_StageStartCnt = startCount;
        if (at.m_Purse >= 0) Main::m_UserData->m_GoldController.SetValue(purse);
        bossHP = hitPoints;
    });
    // Outside the loop, so that the battle opens once however many rows came; the last row's hit
    // points count.
    if (bossHP) EnterBattle(m_Member.m_StageType, *bossHP);
}

Routine SiegeInfoWindow::REQ_reportreducehp() {
    const SharedBoss boss{m_Member.m_Commands.m_Report, [this](RequestPacket& keys) { AddReportKeys(keys); },
                          m_Member.m_BossSlot};
    return BossDamageReport(m_Member.m_Connection(), boss, m_Reports);
}

void SiegeInfoWindow::AddReportKeys(RequestPacket& keys) const {
    if (m_Member.m_Owner == SiegeOwner::Clan) keys.Add("ClanIndex", Main::m_UserData->m_MyClanData.m_ClanIndex);
}

void SiegeInfoWindow::RES_reportreducehp(const ReplyPacket& reply) {
    // Names the same command, boss slot and m_Reports as the request does, so a change to one
    // belongs in both.
    TakeBossDamageReport(reply, {m_Member.m_Commands.m_Report, {}, m_Member.m_BossSlot}, m_Reports);
}

// Counts the siege as fought when the end is sent, whatever the server answers. Damage and hit
// points are read here and captured by value, so the keys carry the figures of this moment even if
// the boss changes afterwards.
Routine SiegeInfoWindow::REQ_endazit() {
    Count(kSiegesFought);
    const BattleManager& battle = *Main::m_BattleManager;
    const std::int64_t damage = Tally().m_TotalAttackValue;
    const double bossHP = EndBossHitPoints(HitPointsOf(battle.*m_Member.m_BossSlot), Tally().m_RaidBossMaxHP);
    return m_Member.m_Connection().Send(
        m_Member.m_Commands.m_End, [this, damage, bossHP](RequestPacket& keys) { AddEndKeys(keys, damage, bossHP); },
        EndOptions());
}

void SiegeInfoWindow::AddEndKeys(RequestPacket& keys, std::int64_t damage, double bossHP) const {
    const UserInfo& me = Main::m_UserData->m_UserInfo;
    keys.Add("StageStartCnt", me.m_StageStartCnt);
    if (m_Member.m_Owner == SiegeOwner::Clan) keys.Add("ClanIndex", me.m_MyClanIndex);
    keys.Add("AttackPoint", damage).Add("CurBossHP", Format("{0}", bossHP));
}

void SiegeInfoWindow::RES_endazit(const ReplyPacket& reply) {
    if (reply.IsOk()) return OpenResult(reply);
    Refused(reply, m_Member.m_EndRefusals);
    // The new count is read only from an accepted end, so after a refusal that used up a start the
    // client adds it itself: 7 becomes 8, and the next request sends 8.
    if (m_Member.m_CountsStarts && EndRefusalUsesStart(reply.m_Result)) ++Main::m_UserData->m_UserInfo.m_StageStartCnt;
    ShowLocalResult();
}

void SiegeInfoWindow::OpenResult(const ReplyPacket& reply) {
    reply.ForEachRow([this](const ReplyRow& row) {
        int startCount = 0;
        const std::optional<AzitResultInfo> read = ReadEndRow(row, m_Member.m_EndRow, startCount);
        // Thrown before anything is stored, so a bad row leaves the start count and the last
        // result alone.
        if (!read) throw BadReply("the hit points left are no number");
        if (m_Member.m_CountsStarts) Main::m_UserData->m_UserInfo.m_StageStartCnt = startCount;
        m_AzitResultInfo = *read;
        m_AzitResultInfo.iIsMyConqure == 1 ? ShowText(Text::Conquered)
                                           : ShowText(Text::TargetHPLeft, m_AzitResultInfo.iLeftHP);
        TakeEnd(m_AzitResultInfo);
        m_Member.m_ResultWindow().OpenWindow(m_AzitResultInfo);
    });
}

// Unlike OpenResult it does not call TakeEnd, so the client's own figures go to the result window
// without being taken as the siege's outcome. When no boss entered, LocalResult shows it whole.
void SiegeInfoWindow::ShowLocalResult() {
    const BattleManager& battle = *Main::m_BattleManager;
    m_AzitResultInfo = LocalResult(HitPointsOf(battle.*m_Member.m_BossSlot), Tally().m_RaidBossMaxHP,
                                   LocalResultTarget(), Tally().m_TotalAttackValue);
    m_Member.m_ResultWindow().OpenWindow(m_AzitResultInfo);
}

}  // namespace crownlane
