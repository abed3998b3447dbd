#pragma once

#include "modes/ranked/RankedWindow.h"

namespace crownlane {

struct TestTowerTable;

/// The best count of floors cleared today.
struct TestTowerBossData : RankedBossData {};

/// The tower of trials: a paid climb, floor by floor with one party, until the player gives up or reaches the top.
class TestTowerWindow : public RankedWindow {
public:
    TestTowerWindow();

    void InitGUI() override;
    RankedBossData& BossData() override { return m_TestTowerBossData; }

    /// Opens the deck window on the floor where the last climb ended.
    void ClickStartTestTower() { ClickStart(); }
    /// The deck window's gate: checks the rubies and asks.
    void ClickStartTestTower2();
    /// Opens the battle of the current floor.
    void OpenNextTestTowerStage();
    /// After a floor: the next one after a win, the same one after a loss. False once the climb is over.
    bool OpenFloorAfter(bool won);

    Routine REQ_endtesttower();
    void RES_endtesttower(const ReplyPacket& reply);

    /// The floor being played; the number of floors cleared in this climb.
    int m_CurTestTowerFloor = 0;
    /// The floor last played; null before the first.
    const TestTowerTable* m_CurTST = nullptr;
    /// 1 when the climb was ended with the paid give-up. It is kept between climbs.
    int m_isPremiumRevival = 0;
    /// Given up in the moment between a won floor and the next: the climb ends there.
    bool m_isGiveUpAfterFloor = false;
    TestTowerBossData m_TestTowerBossData;

private:
    std::string DeckTitle() const override;
    StageStateTable PreviewStage() const override { return FloorStage(m_CurTestTowerFloor); }
    StageStateTable BattleStage() const override { return FloorStage(m_CurTestTowerFloor); }
    ValueController& Purse() const override;
    void TakeStart(const ReplyRow& row, ServerStageStartInfo& record) override;
    std::string ScoreText() const override;
    RankedResultWindow& ResultWindow() const override;
    std::string PointText(std::int64_t point) const override;
    SimpleRankingSlot& AddSlot(Node& row) const override;

    /// The descriptor of a floor's battle. After a full climb the floor names no record, and floor 0 stands in.
    static StageStateTable FloorStage(int floor);
    void SetFloorRecord(const TestTowerTable* record);
};

}  // namespace crownlane
