/*
 * Declares the endless mode as a set of answers to the shared ranked flow: its stages, purse,
 * score and result window, while the requests and replies run in the base class.
 */
#pragma once

#include "modes/ranked/RankedWindow.h"

namespace crownlane {

/// Endless waves, paid in raid tickets, until the party falls; the damage dealt is the score.
class InfinityDungeonWindow : public RankedWindow {
public:
    InfinityDungeonWindow();

    void InitGUI() override;
    // Returned by reference, so what the base writes lands in the same object whose level the wave
    // callbacks raise.
    RankedBossData& BossData() override { return m_InfinityDungeonBossData; }

    // These named wrappers only forward to the shared steps; the installer registers the three
    // reply handlers among them.
    Routine REQ_infinitydungeonranking() { return REQ_Ranking(); }
    void RES_infinitydungeonranking(const ReplyPacket& reply) { RES_Ranking(reply); }
    Routine REQ_StartInfinityDungeon() { return REQ_Start(); }
    void RES_StartInfinityDungeon(const ReplyPacket& reply) { RES_Start(reply); }
    void OpenInfinityDungeonStage() { OpenRankedStage(); }
    Routine REQ_EndInfinityDungeon() { return REQ_End(); }
    void RES_EndInfinityDungeon(const ReplyPacket& reply) { RES_End(reply); }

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
