#pragma once

#include <vector>

#include "frame/Window.h"
#include "modes/ranked/SimpleRankingData.h"
#include "modes/tower/TestTowerBossData.h"
#include "tables/data/StageRecords.h"

namespace crownlane {

class Label;
class TestTowerRankingSlot;
struct ReplyPacket;
struct TestTowerTable;

/// The tower of trials: a paid climb, floor by floor with one party, until the player gives up or reaches the top.
/// It shows the day's ranking of floors climbed.
class TestTowerWindow : public Window {
public:
    TestTowerWindow() : Window("TestTowerWindow") {}

    void InitGUI() override;
    /// Asks for the ranking, and shows what it knew meanwhile.
    void OpenWindow() override;
    void UpdateWindow();
    /// At most once in two seconds.
    void ClickListReflash();

    /// Opens the deck window on the floor where the last climb ended.
    void ClickStartTestTower();
    /// The deck window's gate: checks the rubies and asks.
    void ClickStartTestTower2();
    /// Opens the battle of the current floor.
    void OpenNextTestTowerStage();
    /// After a floor: the next one after a win, the same one after a loss. False once the last floor is cleared.
    bool OpenFloorAfter(bool won);

    Routine Req_Ranking();
    Routine REQ_testtowerranking();
    void RES_testtowerranking(const ReplyPacket& reply);
    Routine REQ_starttesttower();
    void RES_starttesttower(const ReplyPacket& reply);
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
    std::vector<SimpleRankingData> m_RankingList;

private:
    void Update() override;
    void ClearList();
    TestTowerRankingSlot& GetEmptySlot();
    /// The descriptor of a floor's battle. After a full climb the floor names no record, and floor 0 stands in.
    StageStateTable FloorStage(int floor) const;

    /// The deck window keeps a reference to it.
    StageStateTable m_PreviewStage;
    std::vector<TestTowerRankingSlot*> m_SlotList;
    Node* m_SlotPrefab = nullptr;
    Label* m_LeftAttackCntLabel = nullptr;
    Label* m_RankingLabel = nullptr;
    Label* m_PointLabel = nullptr;
    /// Seconds until the list shows its top again.
    float m_UpdateInvenLefeTime = 1e9f;
    double fLastReflashTime = 0;
};

}  // namespace crownlane
