/*
 * Adds the shared boss and its timetable to the common ranked window. The ranking reply brings the
 * period, the boss's hit points and its level through TakeRanking, and UpdateExtras draws them.
 * Between replies, Update refreshes the countdown alone, against the server's time. During a
 * battle the stage calls back through the hooks set in InitGUI, for damage reports, the boss's
 * character and whether the result is showing.
 */
#include "modes/ranked/WorldBossWindow.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "base/Numbers.h"
#include "battle/field/BattleManager.h"
#include "battle/stage/ServerStageStartInfo.h"
#include "battle/stage/Stage.h"
#include "engine/figure/Figure.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Gauge.h"
#include "engine/widgets/Label.h"
#include "frame/CommonFuctions.h"
#include "frame/ErrorList.h"
#include "frame/Main.h"
#include "frame/Text.h"
#include "frame/effects/InGUICharSortingController.h"
#include "modes/ranked/RankedResultWindow.h"
#include "net/PHPServerLayer.h"
#include "net/Refusals.h"
#include "net/UserData.h"
#include "protocol/ReplyRow.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {
namespace {

constexpr int kTitleText = 20621;
constexpr int kMap = 101;
constexpr int kGroup = 999;
constexpr int kLevel = 30;
constexpr int kCountdownLabel = 16260;
constexpr int kHPLabel = 16261;
constexpr int kHPGauge = 16262;
constexpr int kModelHolder = 16263;
constexpr int kClearRewardLabel = 16264;
constexpr int kCountdownGroup = 16265;

// The request and the reply of a damage report must both get this description and the same
// m_Reports, which carries the state between them.
const SharedBoss kWorldBoss{"reportreduceworldbosshp", {}, &BattleManager::m_WorldBoss};

const WorldBossTable* BossRecord(int level) { return Main::m_GameTableManager->Find_WBT_Table(level); }

}  // namespace

WorldBossWindow::WorldBossWindow() : RankedWindow(StageType::WorldBoss) {}

void WorldBossWindow::InitGUI() {
    RankedWindow::InitGUI();
    m_LeftBattleTimeLabel = &Find<Label>(kCountdownLabel);
    m_WorldBossHPLabel = &Find<Label>(kHPLabel);
    m_WorldBossHPGauge = &Find<Gauge>(kHPGauge);
    Node& holder = FindNode(kModelHolder);
    m_InGUICharSortingController = &holder.Add<InGUICharSortingController>();
    // May be null if the holder has no figure below it; SetCharImage then does nothing.
    m_BossFigure = holder.FindBelow<Figure>();
    m_ClearRewardRubyLabel = &Find<Label>(kClearRewardLabel);
    m_LeftTimeRoot = &FindNode(kCountdownGroup);

    BattleMode& battle = Main::m_Stage->Mode(StageType::WorldBoss);
    battle.m_DamageReport = [this] { return REQ_reportreducehp(); };
    // The level is looked up at each call because a ranking reply can change it. A level without a
    // record gives character 0.
    battle.m_BossCharIndex = [this] {
        const WorldBossTable* record = BossRecord(m_WorldBossLevel);
        return record ? record->m_BossIndex : 0;
    };
    battle.m_IsResultShown = [this] { return ResultWindow().m_isVisible; };
}

// The base class's step runs even while the window is hidden, as it times the list's scroll reset.
// The countdown is redrawn about once a second, and only while visible.
void WorldBossWindow::Update() {
    RankedWindow::Update();
    if (!m_isVisible) return;
    m_UpdatTime -= GetTime().m_RealDelta;
    if (m_UpdatTime > 0) return;
    m_UpdatTime = 1;
    UpdateLeftBattleTimeLabel();
}

void WorldBossWindow::UpdateLeftBattleTimeLabel() {
    const double now = Main::m_ServerTime;
    // Either the state that the server reported or the clock can turn the period on, so it begins
    // on time even before a new reply arrives. Both ends of the span count as inside it.
    const bool on = m_AzitBattleState == 1 || (now >= m_NextAzitBattleTime && now <= m_NextAzitBattleEndTime);
    m_LeftTimeRoot->SetActive(!on);
    m_LeftBattleTimeLabel->SetText(on ? ErrorList::GetErrorText(Text::InProgress)
                                      : CountdownText(m_NextAzitBattleTime - now));
}

// The fraction is cut off and hours do not wrap into days: 3725.9 s reads "01:02:05", and 90000 s
// reads "25:00:00".
std::string CountdownText(double secondsLeft) {
    // Before the first reply, and once the period has begun but the reply has not told it, nothing is left.
    const std::int64_t s = std::max<std::int64_t>(0, ToLong(std::trunc(secondsLeft)));
    return Format("{0:00}:{1:00}:{2:00}", s / 3600, s / 60 % 60, s % 60);
}

// Loads a model only when the character changes, since each redraw calls this. The index is
// remembered before the lookup, so an unknown character clears the figure once and is not looked
// up again until another one comes.
void WorldBossWindow::SetCharImage(int charIndex) {
    if (charIndex == m_ShownChar || !m_BossFigure) return;
    m_ShownChar = charIndex;
    const CharTable* kind = Main::m_GameTableManager->Find_CHT_Table(charIndex);
    if (!kind) return m_BossFigure->Clear();
    m_BossFigure->Load(kind->m_ModelName);
    // Follows every load, so that the sorting is set up for the new model and not the one before.
    m_InGUICharSortingController->Init();
}

void WorldBossWindow::UpdateExtras() {
    UpdateLeftBattleTimeLabel();
    const WorldBossTable* record = BossRecord(m_WorldBossLevel);
    // A level without a record leaves the boss's labels, gauge and model as they were; the
    // countdown above is already drawn.
    if (!record) return;
    m_WorldBossHPLabel->SetText(Format("{0:N0} / {1:N0}", m_WorldBossHP, record->m_MaxHP));
    // The division is done in double because whole-number division would give 0 for any boss below
    // full: 2,500 of 10,000 fills 0.25. A maximum of 0 gives an empty gauge instead of a division
    // by zero.
    m_WorldBossHPGauge->SetValue(record->m_MaxHP > 0 ? static_cast<float>(static_cast<double>(m_WorldBossHP) /
                                                                          static_cast<double>(record->m_MaxHP))
                                                     : 0.0f);
    SetCharImage(record->m_BossIndex);
    m_ClearRewardRubyLabel->SetText(Format("{0}", record->m_RewardJewel));
}

// Columns 4 to 9 follow the four that RES_Ranking reads itself. The returned function holds copies
// of the values and not the row, so it can run after the rest of the reply has been read.
std::function<void()> WorldBossWindow::TakeRanking(const ReplyRow& own) {
    const int state = own.Int(4);
    const int period = own.Int(5);
    const int start = CommonFuctions::strToTime(own.Text(6));
    const int end = CommonFuctions::strToTime(own.Text(7));
    const std::int64_t hitPoints = own.Long(8);
    const int level = own.Int(9);
    return [this, state, period, start, end, hitPoints, level] {
        m_AzitBattleState = state;
        m_AzitBattleUniqueIndex = period;
        m_NextAzitBattleTime = start;
        m_NextAzitBattleEndTime = end;
        m_WorldBossHP = hitPoints;
        m_WorldBossLevel = level;
    };
}

void WorldBossWindow::RES_StartWorldBoss(const ReplyPacket& reply) {
    // Codes 2 and 3 get texts of their own here. A reply that passes goes on to the common
    // handler, which calls TakeStart for the boss's full hit points in column 3.
    if (Refused(reply, {{"2", Text::NotBattleTime}, {"3", Text::TargetAlreadyFallen}})) return;
    RES_Start(reply);
}

void WorldBossWindow::TakeStart(const ReplyRow& row, ServerStageStartInfo& record) {
    record.m_RaidBossMaxHP = row.Long(3);
}

Routine WorldBossWindow::REQ_reportreducehp() {
    return BossDamageReport(*Main::m_PHPServerLayer, kWorldBoss, m_Reports);
}

void WorldBossWindow::RES_reportreducehp(const ReplyPacket& reply) {
    TakeBossDamageReport(reply, kWorldBoss, m_Reports);
}

std::string WorldBossWindow::DeckTitle() const { return ErrorList::GetErrorText(kTitleText); }

StageStateTable WorldBossWindow::PreviewStage() const {
    return {.m_iMonsterLevel = kLevel, .m_UseMapIndex = kMap, .m_iMGT_Index = kGroup};
}

// Differs from the preview in the stage name alone. The monster level is the constant kLevel, not
// m_WorldBossLevel, which picks the boss's record.
StageStateTable WorldBossWindow::BattleStage() const {
    return {.m_iMonsterLevel = kLevel, .m_UseMapIndex = kMap, .m_iMGT_Index = kGroup, .m_StageName = "WorldBoss"};
}

ValueController& WorldBossWindow::Purse() const { return Main::m_UserData->m_JewelController; }

std::string WorldBossWindow::ScoreText() const {
    return Format("{0}", Main::m_BattleManager->m_ClientStageStartInfo.m_TotalAttackValue);
}

RankedResultWindow& WorldBossWindow::ResultWindow() const { return *Main::m_WorldBossResultWindow; }

}  // namespace crownlane
