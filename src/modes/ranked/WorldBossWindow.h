#pragma once

#include <cstdint>

#include "battle/stage/BossDamageReport.h"
#include "modes/ranked/RankedWindow.h"

namespace crownlane {

class Figure;
class Gauge;
class InGUICharSortingController;

struct WorldBossBossData : PointBossData {};

/// The boss that every player fights in the same periods: the window counts down to the next, and shows what is
/// left of the boss that all share. Its battles report their damage each second.
class WorldBossWindow : public RankedWindow {
public:
    WorldBossWindow();

    void InitGUI() override;
    RankedBossData& BossData() override { return m_WorldBossBossData; }

    /// Text 363 while a period is on; otherwise the time to the next, never below "00:00:00".
    void UpdateLeftBattleTimeLabel();
    /// Shows that character's model, or none.
    void SetCharImage(int charIndex);

    Routine REQ_worldbossranking() { return REQ_Ranking(); }
    void RES_worldbossranking(const ReplyPacket& reply) { RES_Ranking(reply); }
    Routine REQ_StartWorldBoss() { return REQ_Start(); }
    void RES_StartWorldBoss(const ReplyPacket& reply);
    void OpenWorldBossStage() { OpenRankedStage(); }
    Routine REQ_EndWorldBoss() { return REQ_End(); }
    void RES_EndWorldBoss(const ReplyPacket& reply) { RES_End(reply); }
    Routine REQ_reportreducehp();
    void RES_reportreducehp(const ReplyPacket& reply);

    WorldBossBossData m_WorldBossBossData;
    BossReportState m_Reports;
    int m_AzitBattleState = 0;
    /// Kept, not used.
    int m_AzitBattleUniqueIndex = 0;
    int m_NextAzitBattleTime = 0;
    int m_NextAzitBattleEndTime = 0;
    /// The index of the boss's record; the battle and the deck's preview read it too.
    int m_WorldBossLevel = 0;
    std::int64_t m_WorldBossHP = 0;

private:
    void Update() override;
    std::string DeckTitle() const override;
    StageStateTable PreviewStage() const override;
    StageStateTable BattleStage() const override;
    ValueController& Purse() const override;
    std::function<void()> TakeRanking(const ReplyRow& own) override;
    void TakeStart(const ReplyRow& row, ServerStageStartInfo& record) override;
    std::string ScoreText() const override;
    RankedResultWindow& ResultWindow() const override;
    void UpdateExtras() override;

    Label* m_LeftBattleTimeLabel = nullptr;
    Label* m_WorldBossHPLabel = nullptr;
    Gauge* m_WorldBossHPGauge = nullptr;
    InGUICharSortingController* m_InGUICharSortingController = nullptr;
    Figure* m_BossFigure = nullptr;
    Label* m_ClearRewardRubyLabel = nullptr;
    Node* m_LeftTimeRoot = nullptr;
    int m_ShownChar = -1;
    float m_UpdatTime = 1;
};

/// The countdown to a moment as "{0:00}:{1:00}:{2:00}"; a moment that has passed reads "00:00:00".
std::string CountdownText(double secondsLeft);

}  // namespace crownlane
