#pragma once

#include "modes/ranked/RankedWindow.h"

namespace crownlane {

/// Endless waves, paid in raid tickets, until the party falls; the damage dealt is the score.
class InfinityDungeonWindow : public RankedWindow {
public:
    InfinityDungeonWindow();

    void InitGUI() override;
    RankedBossData& BossData() override { return m_InfinityDungeonBossData; }

    InfinityDungeonBossData m_InfinityDungeonBossData;

private:
    std::string DeckTitle() const override;
    StageStateTable PreviewStage() const override;
    StageStateTable BattleStage() const override;
    ValueController& Purse() const override;
    void TakeStart(const ReplyRow& row, ServerStageStartInfo& record) override;
    std::string ScoreText() const override;
    RankedResultWindow& ResultWindow() const override;
};

}  // namespace crownlane
