/*
 * Runs a climb from the paid start to its last floor. InitGUI hangs the tower's steps into the
 * battle mode and the deck window, which call back when a floor is over, when the climb ends or
 * when the player presses start. TakeStart resets the climb, and OpenFloorAfter then moves it on
 * floor by floor. The count of cleared floors doubles as the index of the floor to play, so it
 * picks both the record and the battle's descriptor.
 */
#include "modes/tower/TestTowerWindow.h"

#include <utility>

#include "battle/hud/StageWindowManager.h"
#include "battle/stage/Stage.h"
#include "frame/ErrorList.h"
#include "frame/Main.h"
#include "frame/MessageBoxManager.h"
#include "frame/ShowText.h"
#include "lobby/deck/DeckWindowManager.h"
#include "modes/tower/TestTowerRankingSlot.h"
#include "modes/tower/TestTowerResultWindow.h"
#include "net/UserData.h"
#include "tables/data/GameTableManager.h"
#include "tables/data/TowerRules.h"

namespace crownlane {

TestTowerWindow::TestTowerWindow() : RankedWindow(StageType::TestTower) {}

void TestTowerWindow::InitGUI() {
    RankedWindow::InitGUI();
    BattleMode& battle = Main::m_Stage->Mode(StageType::TestTower);
    // The callbacks capture this window, so it has to outlive their use by the battle mode.
    battle.m_EndRequest = [this] { return REQ_endtesttower(); };
    battle.m_OpenFloor = [this](bool won) { return OpenFloorAfter(won); };
    battle.m_IsResultShown = [] { return Main::m_TestTowerResultWindow->m_isVisible; };
    // Over the running climb, the back key offers to give it up.
    battle.m_GoBack = [] {
        if (!Main::m_TestTowerResultWindow.IsOpen()) Main::m_TestTowerRevivalWindow->OpenWindow();
    };
    // The gate leaves the tower's price to it.
    Main::m_DeckWindowManager->Mode(StageType::TestTower).m_Start = [this] { ClickStartTestTower2(); };
}

std::string TestTowerWindow::DeckTitle() const { return ErrorList::GetErrorText(Text::TitleTestTower); }

ValueController& TestTowerWindow::Purse() const { return Main::m_UserData->m_JewelController; }

std::string TestTowerWindow::PointText(std::int64_t point) const { return FormatText(Text::TowerBestFloor, point); }

SimpleRankingSlot& TestTowerWindow::AddSlot(Node& row) const { return row.Add<TestTowerRankingSlot>(); }

RankedResultWindow& TestTowerWindow::ResultWindow() const { return *Main::m_TestTowerResultWindow; }

std::string TestTowerWindow::ScoreText() const { return Format("{0}", m_CurTestTowerFloor); }

StageStateTable TestTowerWindow::FloorStage(int floor) {
    const GameTableManager& tables = *Main::m_GameTableManager;
    const TestTowerTable* record = tables.Find_TST_Table(floor);
    // The count equals the number of floors after a full climb and then finds no record, so floor
    // 0 is used. If that is missing too, the descriptor stays at its defaults.
    if (!record) record = tables.Find_TST_Table(0);
    if (!record) return {};
    return {.m_iMonsterLevel = record->m_iMonsterLevel,
            .m_UseMapIndex = record->m_iMapIndex,
            .m_iMGT_Index = record->m_iMGT_Index,
            .m_StageName = "TestTower"};
}

void TestTowerWindow::ClickStartTestTower2() {
    // The price follows from today's climbs as the server last reported them. Nothing is charged
    // here: the player is asked first, with the price in the question.
    const int price = ClimbPrice(m_TestTowerBossData.m_AttackCnt);
    if (!Purse().isEnoughValue(price)) return ShowText(Text::NotEnoughRubies);
    Main::m_MessageBoxManager->Add_Message(GameMessageType::EnterTestTower, FormatText(Text::AskEnterTestTower, price));
}

void TestTowerWindow::TakeStart(const ReplyRow&, ServerStageStartInfo&) {
    m_CurTestTowerFloor = 0;
    // A flag left standing would end the new climb after its first won floor.
    m_isGiveUpAfterFloor = false;
    // The family's start opens the first floor.
    SetFloorRecord(Main::m_GameTableManager->Find_TST_Table(0));
}

// The window and the stage window manager each hold the current record, and setting both here
// keeps them in step. A null record clears both.
void TestTowerWindow::SetFloorRecord(const TestTowerTable* record) {
    m_CurTST = Main::m_StageWindowManager->m_CurTST = record;
}

void TestTowerWindow::OpenNextTestTowerStage() {
    // The record is looked up before the stage is opened, so a floor without one changes nothing.
    const TestTowerTable* record = Main::m_GameTableManager->Find_TST_Table(m_CurTestTowerFloor);
    if (!record) return;
    OpenRankedStage();
    SetFloorRecord(record);
}

// With five floors, a win on index 3 raises the count to 4 and opens the last floor, and a win
// there makes it 5 and ends the climb. A loss leaves the count alone, so the same floor opens
// again.
bool TestTowerWindow::OpenFloorAfter(bool won) {
    if (won) ++m_CurTestTowerFloor;
    const bool isTop = m_CurTestTowerFloor >= TowerFloorCount(*Main::m_GameTableManager);
    // The exchange clears the flag as it reads it, so one give-up ends one climb. Only this
    // window's record moves on below, and its code is what the end request sends; the stage window
    // manager keeps the floor just won.
    if (std::exchange(m_isGiveUpAfterFloor, false)) {
        // The end names the floor that would have come next.
        if (!isTop) m_CurTST = Main::m_GameTableManager->Find_TST_Table(m_CurTestTowerFloor);
        return false;
    }
    if (isTop) return false;
    OpenNextTestTowerStage();
    return true;
}

}  // namespace crownlane
