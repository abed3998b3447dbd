/*
 * Books what a battle yields: coins, experience and items for kills, damage done to a raid boss,
 * and damage per second in both directions. The server's start record holds what was granted, and
 * kills move shares of it into the client's record, which also feeds the display. The two
 * per-second tallies run through one shared helper that works directly on the manager's fields.
 */
#include "battle/field/BattleManager.h"
#include "battle/hud/EnemyDieDropItemManager.h"
#include "battle/hud/StageWindowManager.h"
#include "battle/rules/KillShares.h"
#include "battle/stage/Stage.h"
#include "battle/unit/Heron.h"
#include "engine/widgets/Label.h"
#include "frame/ErrorList.h"
#include "frame/Main.h"
#include "net/UserData.h"
#include "tables/data/GameTableManager.h"
#include "tables/data/StageRules.h"

namespace crownlane {
namespace {

/// The count comes from the server, and every icon is an object that is kept.
constexpr int kMostDropIcons = 100;

/// The fields of one of the two damage-per-second tallies.
struct Tally {
    /// Counts the open second down, and closes it when it is over.
    bool Advance(bool immediate, float seconds) const {
        // An immediate call skips both this test and the countdown, so it closes the open second
        // early and in any stage state.
        if (!immediate && Main::m_Stage->GetState() != GAMEROOMSTATE::PLAYING) return false;
        m_TimeLeft -= seconds;
        if (!immediate && m_TimeLeft > 0) return false;
        // The open sum gathers below zero, so the sign is turned here: -1200 becomes a last second
        // of 1200. The exchange empties the sum for the next second in the same step.
        m_Last = -std::exchange(m_Open, 0);
        m_Best = std::max(m_Best, m_Last);
        m_Sum += m_Last;
        ++m_Count;
        m_TimeLeft = 1;
        return true;
    }

    // Divides by the count, so it may be called only after Advance has returned true, which has
    // then counted at least one second. A sum of 3000 over 3 seconds shows an average of 1000.
    std::string Describe(std::string_view name) const {
        return Format("{0} : {1:N0} (Avg : {2:N0}) (Max : {3:N0})", name, ToLong(m_Last), ToLong(m_Sum / m_Count),
                      ToLong(m_Best));
    }

    // References, so that Advance, though const, changes the manager's own fields through a
    // short-lived Tally.
    double& m_Open;
    double& m_Last;
    double& m_Best;
    double& m_Sum;
    int& m_Count;
    float& m_TimeLeft;
};

// May be null, in which case both shares below are 0.
const MonsterGroupTable* StageMonsters() {
    return Main::m_GameTableManager->Find_MGT_Table(Main::m_Stage->GetCurStageTable().m_iMGT_Index);
}

}  // namespace

int BattleManager::GetPerMonsterDropGold(const Heron& monster) const {
    const MonsterGroupTable* group = StageMonsters();
    return group ? CoinShare(m_ServerStageStartInfo.m_DropCoinCnt, group->m_MonsterCnt, monster.IsBoss()) : 0;
}

int BattleManager::GetPerMonsterDropExp(const Heron& monster) const {
    const MonsterGroupTable* group = StageMonsters();
    return group ? ExpShare(m_ServerStageStartInfo.m_ExpValue, group->m_MonsterCnt, monster.IsBoss()) : 0;
}

void BattleManager::KillMonster(const Heron& monster) {
    m_ClientStageStartInfo.m_DropCoinCnt += GetPerMonsterDropGold(monster);
    // The controller gets the running total, not this monster's share.
    Main::m_UserData->m_InGamePlusGoldController.SetValue(m_ClientStageStartInfo.m_DropCoinCnt);
    m_ClientStageStartInfo.m_ExpValue += GetPerMonsterDropExp(monster);
    DropItem(monster);
}

// Only a boss goes further: its death marks the stage as cleared, kills the remaining enemies and
// hands out the items.
void BattleManager::DropItem(const Heron& monster) {
    if (!monster.IsBoss()) return;
    m_ClientStageStartInfo.m_isClear = 1;
    SetAllDie(false);

    StageStateTable& stage = Main::m_Stage->GetCurStageTable();
    // The stage record is held by reference, so the list is written back into the table for others
    // to read.
    stage.m_DropItemIndex = StageDropItems(stage);
    const std::vector<int>& granted = m_ServerStageStartInfo.m_ItemDropCnt;
    // Counts and items are matched by position, and the shorter list sets the end. A count below 1
    // is skipped without shifting the later pairs.
    for (size_t i = 0; i < std::min(granted.size(), stage.m_DropItemIndex.size()); ++i) {
        if (granted[i] < 1) continue;
        const int item = stage.m_DropItemIndex[i];
        m_ClientStageStartInfo.m_ItemDropCnt[i] = granted[i];
        // The limit applies to the icons alone: a grant of 250 shows 100 icons and is still
        // recorded as 250.
        for (int icon = 0; icon < std::min(granted[i], kMostDropIcons); ++icon) {
            Main::m_EnemyDieDropItemManager->CreateEnemyDieDropItem(DropItemType::ITEM, item,
                                                                    monster.GetNode().WorldPosition());
        }
        const MaterialItemTable* record = Main::m_GameTableManager->Find_MIT_Table(item);
        // Only the item in first place is announced in the window.
        if (i == 0 && record) Main::m_StageWindowManager->ShowObtainedItem(*record, granted[i]);
    }
}

// Damage may come with either sign. Both counters grow by the same amount, but the label shows
// only the total.
void BattleManager::AddRaidTotalAttackValue(std::int64_t damage) {
    m_ClientStageStartInfo.m_TotalAttackValue += std::abs(damage);
    m_ClientStageStartInfo.m_ReportAttackValue += std::abs(damage);
    Main::m_StageWindowManager->UpdateRaidDamageLabel(m_ClientStageStartInfo.m_TotalAttackValue);
}

void BattleManager::UpdateDPS(bool immediate) {
    // The fields are bound by position, so their order must match the members of Tally.
    const Tally tally{m_fDPS, m_fCurDPS, m_fMaxDPS, m_fAvgDPS, m_iAvgCnt, m_fDPSResetTime};
    if (!tally.Advance(immediate, DeltaTime())) return;
    Main::m_StageWindowManager->m_DPSLabel->SetText(tally.Describe("DPS"));
    Main::m_StageWindowManager->m_ElementAdvantageLabel->SetText(
        Format(ErrorList::GetErrorText(Text::ElementAdvantage), ToLong(m_fElementAdvantage)));
}

void BattleManager::UpdateNDPS(bool immediate) {
    const Tally tally{m_fNDPS, m_fCurNDPS, m_fMaxNDPS, m_fAvgNDPS, m_iAvgNDPSCnt, m_fNDPSResetTime};
    if (tally.Advance(immediate, DeltaTime())) Main::m_StageWindowManager->m_NDPSLabel->SetText(tally.Describe("NDPS"));
}

// Closes the unfinished seconds first, so that the last damage reaches the labels, then idles the
// units. The dead are passed over, as a new state would take them out of death.
void BattleManager::StageEnd() {
    UpdateDPS(true);
    UpdateNDPS(true);
    for (Heron* unit : m_UnitList) {
        if (!unit->isDie()) unit->SetState(HeronState::Idle);
    }
}

}  // namespace crownlane
