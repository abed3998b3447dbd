/*
 * Runs a log bridge duel from the choice of an enemy to the result. GetLogbridgeEnemyInfo asks for
 * the enemy's heroes, the reply loads them into the battle and sets m_EnemyReady, and only then
 * does OpenLogBridgeStage open the stage. The start and end requests report the fight, and each
 * accepted reply renews the stage start count that the next request sends.
 */
#include "wars/logbridge/LogBridgeManager.h"

#include "battle/field/BattleManager.h"
#include "battle/stage/Stage.h"
#include "frame/Main.h"
#include "frame/SFXManager.h"
#include "frame/ShowText.h"
#include "lobby/deck/DeckWindowManager.h"
#include "net/PHPServerLayer.h"
#include "net/Refusals.h"
#include "net/UserData.h"
#include "protocol/ReplyPacket.h"
#include "protocol/RequestPacket.h"
#include "shop/AchievementCntType.h"
#include "shop/AchievementListWindow.h"
#include "tables/Char4Infos.h"
#include "tables/data/GameTableManager.h"
#include "wars/logbridge/LogbridgeResultWindow.h"
#include "wars/logbridge/LogbridgeWindow.h"

namespace crownlane {
namespace {

constexpr int kDuelMap = 15;

/// A hero row of the enemy's reply.
HeroPtr ReadEnemyHero(const ReplyRow& row) {
    auto hero = std::make_shared<CharInvenData>();
    hero->m_CharIndex = row.Int(1);
    hero->m_UniqueIndex = row.Int(2);
    hero->m_CurExp = row.Int(3);
    hero->m_CurGrade = row.Int(4);
    hero->m_BuffIndex = CharInvenData::ReadOptionIndexes(row, 5);
    hero->m_BuffValue = CharInvenData::ReadOptionValues(row, 6);
    hero->m_RuneIndexes = CharInvenData::ReadRunes(row, 7);
    hero->m_SkillLevel = row.Int(8);
    hero->m_SpecialWeaponIndex = row.Int(9);
    hero->m_PassiveIndex = row.Int(10);
    hero->m_EnchantLevel = row.Int(11);
    // A hero whose index is not in the character table comes back as null, and the caller leaves
    // him out.
    hero->pCHT = Main::m_GameTableManager->Find_CHT_Table(hero->m_CharIndex);
    return hero->pCHT ? hero : nullptr;
}

}  // namespace

// The enemy must not be null, as his user id is read at once.
void LogBridgeManager::GetLogbridgeEnemyInfo(int attackIndex, FriendPtr enemy) {
    m_AttackIndex = attackIndex;
    m_CurSelectedEnemyData = std::move(enemy);
    // Cleared before the request goes out, so a second choice shuts the stage again until its own
    // reply is in.
    m_EnemyReady = false;
    Start(REQ_getlogbridgeenemycharinfo(m_CurSelectedEnemyData->m_UserID));
}

void LogBridgeManager::OpenLogBridgeStage() {
    // Until the chosen enemy's heroes are in, the battle would fight whoever came before, or nobody.
    if (!m_EnemyReady) return;
    Stage& room = *Main::m_Stage;
    // The type is set before the stage opens, and RES_startlogbridge sets it once more.
    room.m_StageType = StageType::LogBridge;
    room.OpenStage({.m_UseMapIndex = kDuelMap, .m_StageName = "Logbridge"});
    Main::m_LogbridgeWindow->CloseWindow();
    Main::m_BattleManager->ResetMyGroupInfo();
}

Routine LogBridgeManager::REQ_getlogbridgeenemycharinfo(std::string enemyUserID) {
    return Main::m_PHPServerLayer->Send("getlogbridgeenemycharinfo",
                                        [enemyUserID](RequestPacket& keys) { keys.Add("EnemyUserID", enemyUserID); });
}

void LogBridgeManager::RES_getlogbridgeenemycharinfo(const ReplyPacket& reply) {
    // A refusal leaves m_EnemyReady false, so the stage stays shut.
    if (Refused(reply)) return;
    // The first row describes the enemy himself; the rows after it are his heroes.
    const ReplyRow enemy = reply.Row();
    const std::string name = enemy.Text(0);
    const int costume = enemy.Int(1);
    enemy.Int(2);
    const std::string artifacts = enemy.Text(3);
    const std::string party = enemy.Text(4);
    const int pet = enemy.Int(5);
    const float petExp = enemy.Float(6);
    Party heroes{};
    bool first = true;
    reply.ForEachRow([&](const ReplyRow& row) {
        // The exchange returns the old value: true for the first row, which is skipped, and false
        // from then on.
        if (std::exchange(first, false)) return;
        HeroPtr hero = ReadEnemyHero(row);
        const int slot = hero ? PartySlotOf(party, hero->m_UniqueIndex) : -1;
        // The party text decides the place, not the row order. A hero who is unknown or has no
        // place within kPartySize is dropped, and places nobody takes stay as initialised.
        if (slot >= 0 && slot < kPartySize) heroes[slot] = std::move(hero);
    });
    Main::m_DeckWindowManager->SetLogBridgeEnemies(heroes);
    BattleManager& battle = *Main::m_BattleManager;
    battle.ResetGroupInfo();
    battle.SetGroupInfo(false, 0, heroes, costume, name, 0, artifacts, pet, petExp);
    // Set last, once both the deck windows and the battle hold the new heroes.
    m_EnemyReady = true;
}

Routine LogBridgeManager::REQ_startlogbridge() {
    return Main::m_PHPServerLayer->Send("startlogbridge", [](RequestPacket& keys) {
        keys.Add("StageStartCnt", Main::m_UserData->m_UserInfo.m_StageStartCnt)
            .Add("VerCheck12", "check")
            .Add("VerCheck13", "check");
    });
}

void LogBridgeManager::RES_startlogbridge(const ReplyPacket& reply) {
    if (Refused(reply)) return;
    const ReplyRow row = reply.Row();
    const int startCount = row.Int(1);
    const int attacks = row.Int(2);
    Main::m_Stage->m_StageType = StageType::LogBridge;
    // The server's count replaces the local one, and REQ_endlogbridge sends it back.
    Main::m_UserData->m_UserInfo.m_StageStartCnt = startCount;
    Main::m_LogbridgeWindow->m_LeftAttackCnt = attacks;
    // The battle gets a default start record; the values of this reply go to the user data and the
    // bridge window instead.
    Main::m_BattleManager->SetServerStageStartInfo({});
}

// Call it once per battle: each call adds one fight and one win or loss to the achievements before
// the request is sent, whatever the reply will be.
Routine LogBridgeManager::REQ_endlogbridge() {
    const bool won = Main::m_BattleManager->m_ClientStageStartInfo.m_isClear == 1;
    AchievementListWindow& achievements = *Main::m_AchievementListWindow;
    achievements.AddAchievementCnt(kLogbridgeFought, 1);
    achievements.AddAchievementCnt(won ? kLogbridgeWon : kLogbridgeLost, 1);
    // Without a selected enemy the rating is sent as 0.
    const int rating = m_CurSelectedEnemyData ? m_CurSelectedEnemyData->m_MaxBattleRating : 0;
    return Main::m_PHPServerLayer->Send("endlogbridge", [this, won, rating](RequestPacket& keys) {
        keys.Add("AttackIndex", m_AttackIndex)
            .Add("EnemyMaxBR", rating)
            .Add("StageStartCnt", Main::m_UserData->m_UserInfo.m_StageStartCnt)
            .Add("isWin", won ? 1 : 0);
    });
}

void LogBridgeManager::RES_endlogbridge(const ReplyPacket& reply) {
    // On a failure the result text is shown and nothing else changes: the count, the beaten list
    // and m_EnemyReady keep their values, and no result opens.
    if (!reply.IsOk()) return ShowText("RES_endlogbridge " + reply.m_Result);
    const ReplyRow row = reply.Row();
    const int startCount = row.Int(1);
    const int won = row.Int(2);
    const std::string beaten = row.Text(3);
    LogbridgeWindow& bridge = *Main::m_LogbridgeWindow;
    Main::m_UserData->m_UserInfo.m_StageStartCnt = startCount;
    bridge.m_LogBridgeEnemyisDie = beaten;
    // The next duel has to load an enemy anew before its stage can open.
    m_EnemyReady = false;
    // Only the win flag comes from this reply; ranking and points are those the bridge window
    // holds at this moment.
    Main::m_LogbridgeResultWindow->OpenWindow(
        {.m_isWin = won, .m_CurRanking = bridge.m_CurRanking, .m_CurPoint = bridge.m_CurPoint});
    Main::m_SFXManager->ActiveBGM(false);
}

}  // namespace crownlane
