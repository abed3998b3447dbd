#pragma once

#include "modes/ranked/RankedWindow.h"

namespace crownlane {

/// A damage trial: 30 s against the monsters of the day, paid in rubies. Its two members differ in the score.
class DPSBattleWindow : public RankedWindow {
public:
    void InitGUI() override;

protected:
    using RankedWindow::RankedWindow;

    /// What the battle's display shows of the day's best, a format of it.
    virtual const char* HudFormat() const = 0;

private:
    StageStateTable PreviewStage() const override;
    StageStateTable BattleStage() const override;
    ValueController& Purse() const override;
    void TakeStart(const ReplyRow& row, ServerStageStartInfo& record) override;
    void UpdateExtras() override;
};

/// The best one-second damage of the battle.
class MaxDPSBattleWindow : public DPSBattleWindow {
public:
    MaxDPSBattleWindow();

    RankedBossData& BossData() override { return m_MaxDPSBattleBossData; }

    Routine REQ_maxdpsbattleranking() { return REQ_Ranking(); }
    void RES_maxdpsbattleranking(const ReplyPacket& reply) { RES_Ranking(reply); }
    Routine REQ_StartMaxDPSBattleDungeon() { return REQ_Start(); }
    void RES_StartMaxDPSBattle(const ReplyPacket& reply) { RES_Start(reply); }
    void OpenMaxDPSStage() { OpenRankedStage(); }
    Routine REQ_EndMaxDPSBattle() { return REQ_End(); }
    void RES_EndMaxDPSBattle(const ReplyPacket& reply) { RES_End(reply); }

    DPSBattleBossData m_MaxDPSBattleBossData;

private:
    // The trials' titles are these words in every language.
    std::string DeckTitle() const override { return "MaxDPSBattle"; }
    const char* HudFormat() const override { return "MyMaxDPS : {0:N0}"; }
    std::string ScoreText() const override;
    RankedResultWindow& ResultWindow() const override;
};

/// The one-second damage of the battle on average.
class AvgDPSBattleWindow : public DPSBattleWindow {
public:
    AvgDPSBattleWindow();

    RankedBossData& BossData() override { return m_AvgDPSBattleBossData; }

    Routine REQ_avgdpsbattleranking() { return REQ_Ranking(); }
    void RES_avgdpsbattleranking(const ReplyPacket& reply) { RES_Ranking(reply); }
    Routine REQ_StartAvgDPSBattleDungeon() { return REQ_Start(); }
    void RES_StartAvgDPSBattle(const ReplyPacket& reply) { RES_Start(reply); }
    void OpenAvgDPSStage() { OpenRankedStage(); }
    Routine REQ_EndAvgDPSBattle() { return REQ_End(); }
    void RES_EndAvgDPSBattle(const ReplyPacket& reply) { RES_End(reply); }

    DPSBattleBossData m_AvgDPSBattleBossData;

private:
    std::string DeckTitle() const override { return "AvgDPSBattle"; }
    const char* HudFormat() const override { return "MyAvgDPS : {0:N0}"; }
    std::string ScoreText() const override;
    RankedResultWindow& ResultWindow() const override;
};

/// The average of the one-second samples as the end request sends it: "0" before the first sample.
std::string AverageDPSText(double summed, int samples);

}  // namespace crownlane
