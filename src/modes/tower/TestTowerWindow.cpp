#include "modes/tower/TestTowerWindow.h"

#include <algorithm>
#include <utility>

#include "battle/hud/StageWindowManager.h"
#include "battle/stage/Stage.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "frame/ErrorList.h"
#include "frame/Main.h"
#include "frame/MessageBoxManager.h"
#include "frame/ShowText.h"
#include "lobby/deck/DeckWindowManager.h"
#include "modes/ranked/RankLabel.h"
#include "modes/tower/TestTowerRankingSlot.h"
#include "net/UserData.h"
#include "tables/data/GameTableManager.h"
#include "tables/data/TowerRules.h"

namespace crownlane {
namespace {

constexpr int kListId = 13901;
constexpr int kGridId = 13902;
constexpr int kRefreshId = 13903;
constexpr int kAttemptsId = 13904;
constexpr int kRankId = 13905;
constexpr int kScoreId = 13906;
constexpr int kStartId = 13907;
constexpr int kRowTemplateId = 13999;

constexpr double kRefreshInterval = 2;
constexpr float kNever = 1e9f;

}  // namespace

void TestTowerWindow::InitGUI() {
    m_SlotPrefab = &FindNode(kRowTemplateId);
    m_SlotPrefab->SetActive(false);
    m_LeftAttackCntLabel = &Find<Label>(kAttemptsId);
    m_RankingLabel = &Find<Label>(kRankId);
    m_PointLabel = &Find<Label>(kScoreId);
    Bind(kRefreshId, &TestTowerWindow::ClickListReflash);
    Bind(kStartId, &TestTowerWindow::ClickStartTestTower);
    // The deck window is installed after the modes.
    DeckMode& entry = Main::m_DeckWindowManager->Mode(StageType::TestTower);
    entry.m_Start = [this] { ClickStartTestTower2(); };
    entry.m_AttackCnt = [this] { return m_TestTowerBossData.m_AttackCnt; };
}

void TestTowerWindow::OpenWindow() {
    Start(Req_Ranking());
    UpdateWindow();
    Window::OpenWindow();
}

void TestTowerWindow::UpdateWindow() {
    const TestTowerBossData& data = m_TestTowerBossData;
    m_LeftAttackCntLabel->SetText(Format("{0}", data.m_AttackCnt));
    m_RankingLabel->SetText(RankLabelText(data.m_iCurRanking, data.m_iTotalCnt));
    m_PointLabel->SetText(FormatText(Text::TowerBestFloor, data.m_AttackPoint));
    ClearList();
    for (const SimpleRankingData& record : m_RankingList) GetEmptySlot().SetData(record);
    m_UpdateInvenLefeTime = 1;
}

void TestTowerWindow::Update() {
    m_UpdateInvenLefeTime -= DeltaTime();
    if (m_UpdateInvenLefeTime >= 0) return;
    m_UpdateInvenLefeTime = kNever;
    Find<ScrollView>(kListId).ScrollToStart();
}

void TestTowerWindow::ClearList() {
    for (TestTowerRankingSlot* slot : m_SlotList) {
        slot->m_isUse = false;
        slot->GetNode().SetActive(false);
    }
}

TestTowerRankingSlot& TestTowerWindow::GetEmptySlot() {
    const auto free = std::ranges::find(m_SlotList, false, &TestTowerRankingSlot::m_isUse);
    TestTowerRankingSlot& slot =
        free != m_SlotList.end()
            ? **free
            : *m_SlotList.emplace_back(&m_SlotPrefab->Clone(FindNode(kGridId)).Add<TestTowerRankingSlot>());
    slot.m_isUse = true;
    slot.GetNode().SetActive(true);
    return slot;
}

void TestTowerWindow::ClickListReflash() {
    const double now = GetTime().m_RealNow;
    if (now - fLastReflashTime <= kRefreshInterval) return;
    fLastReflashTime = now;
    Start(Req_Ranking());
}

StageStateTable TestTowerWindow::FloorStage(int floor) const {
    const GameTableManager& tables = *Main::m_GameTableManager;
    const TestTowerTable* record = tables.Find_TST_Table(floor);
    if (!record) record = tables.Find_TST_Table(0);
    if (!record) return {};
    return {.m_iMonsterLevel = record->m_iMonsterLevel,
            .m_UseMapIndex = record->m_iMapIndex,
            .m_iMGT_Index = record->m_iMGT_Index,
            .m_StageName = "TestTower"};
}

void TestTowerWindow::ClickStartTestTower() {
    m_PreviewStage = FloorStage(m_CurTestTowerFloor);
    Main::m_DeckWindowManager->OpenWindow(m_PreviewStage, ErrorList::GetErrorText(Text::TitleTestTower),
                                          StageType::TestTower, 0);
}

void TestTowerWindow::ClickStartTestTower2() {
    const int price = ClimbPrice(m_TestTowerBossData.m_AttackCnt);
    if (!Main::m_UserData->m_JewelController.isEnoughValue(price)) return ShowText(Text::NotEnoughRubies);
    Main::m_MessageBoxManager->Add_Message(GameMessageType::EnterTestTower, FormatText(Text::AskEnterTestTower, price));
}

void TestTowerWindow::OpenNextTestTowerStage() {
    const TestTowerTable* record = Main::m_GameTableManager->Find_TST_Table(m_CurTestTowerFloor);
    if (!record) return;
    Stage& room = *Main::m_Stage;
    room.m_StageType = StageType::TestTower;
    room.OpenStage(FloorStage(m_CurTestTowerFloor));
    m_CurTST = Main::m_StageWindowManager->m_CurTST = record;
}

bool TestTowerWindow::OpenFloorAfter(bool won) {
    if (won) ++m_CurTestTowerFloor;
    const bool isTop = m_CurTestTowerFloor >= TowerFloorCount(*Main::m_GameTableManager);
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
