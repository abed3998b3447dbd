/*
 * Runs the farm: the plots count their plants' growth by the clock, and the window sends planting,
 * uprooting and harvesting to the server. A press on a plot goes to the window, which starts a
 * request; the plot changes when the reply calls `FarmSlot::SetData`. `Update` ticks the plots
 * even while the window is hidden, so growth and the badge for ripe plants stay current. The
 * chosen seed is shared: the window keeps it, and the plots show its picture on their planting
 * buttons.
 */
#include "items/FarmWindow.h"

#include <algorithm>
#include <cmath>

#include "base/Clock.h"
#include "base/Format.h"
#include "engine/ports/Ports.h"
#include "engine/scene/FindPart.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Gauge.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "frame/Main.h"
#include "frame/MessageBoxManager.h"
#include "frame/ShowText.h"
#include "frame/Text.h"
#include "items/common/InLanguage.h"
#include "items/common/Replies.h"
#include "items/farm/FarmDropItemManager.h"
#include "items/farm/SeedListWindow.h"
#include "items/materials/MaterialInvenSlot.h"
#include "net/PHPServerLayer.h"
#include "net/UserData.h"
#include "protocol/RequestPacket.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {

namespace {

constexpr int kFirstPlotId = 2510;
constexpr int kSeedCellId = 2503;
constexpr int kSelectSeedId = 2504;
// Plots 0 to 3 need no particular stage; from plot 4 on, a stage must be cleared.
constexpr int kFirstLockedPlot = 4;
constexpr int kNoSeedText = 163;
constexpr int kSeedUsedUpText = 164;
constexpr int kBadgeId = 2505;
constexpr int kBadgeLabelId = 2506;
constexpr int kDropRootId = 2530;
constexpr int kBagId = 2531;
constexpr int kCropsThrown = 5;

}  // namespace

// Finds the plot's parts and connects its buttons. This has to be done before `SetData` or
// `LockUpdate`, which use the parts without testing them. Planting and harvesting are passed on
// with the plot itself, so the window knows which one was pressed.
void FarmSlot::Awake() {
    m_PlantImageSprite = &FindPart<Sprite>(GetNode(), "Plant");
    m_CompleteBtnObj = &FindPart<Button>(GetNode(), "Complete").GetNode();
    m_SetPlantBtnObj = &FindPart<Button>(GetNode(), "SetPlant").GetNode();
    m_SetPlantSeedBtnSprite = &FindPart<Sprite>(GetNode(), "Seed");
    m_PlantNameLabel = &FindPart<Label>(GetNode(), "Name");
    m_PlantLeftTimeLabel = &FindPart<Label>(GetNode(), "LeftTime");
    m_RewardGoldCntLabel = &FindPart<Label>(GetNode(), "Gold");
    Handle("ClickSetPlantBtn", [this] { Main::m_FarmWindow->ClickSetPlantBtn(*this); });
    Handle("ClickCompleteBtn", [this] { Main::m_FarmWindow->ClickCompleteBtn(*this); });
    Handle("ClickInfoBtn", [this] { ClickInfoBtn(); });
    Handle("CancelBtn", [this] { CancelBtn(); });
    m_InfoPanelObj = GetNode().Find("InfoPanel");
    m_ProgressBar = &FindPart<Gauge>(GetNode(), "Progress");
    m_InfoPanelObj->SetActive(false);
}

void FarmSlot::ClickInfoBtn() {
    if (m_isLock) {
        // On a locked plot the press explains which stage opens it; if that stage is not in the
        // table, nothing is shown.
        const StageStateTable* stage = Main::m_GameTableManager->Find_SST_Table(FarmUnLockStageIndex);
        if (stage) ShowText(Text::FarmPlotLocked, stage->m_iMonsterLevel, stage->m_StageName);
        return;
    }
    if (m_pCurFarmTable) Main::m_FarmWindow->ClickFarmInfoBtn(*this);
}

void FarmSlot::CancelBtn() {
    if (!m_pCurFarmTable) return;
    // The question names no plot, so the plot is noted here for whoever handles the answer.
    // Nothing is uprooted yet.
    Main::m_FarmWindow->m_DeleteFarmSlot = this;
    Main::m_MessageBoxManager->Add_Message(GameMessageType::DeleteFarmSlot,
                                           FormatText(Text::AskUprootPlant, InLanguage(m_pCurFarmTable->PlantName)));
}

// The panel takes the place of the plant's picture. Setting the update time to 0 makes the next
// visible tick refresh the countdown at once instead of up to a second later.
void FarmSlot::OpenInfoWindow() {
    m_InfoPanelObj->SetActive(true);
    m_PlantImageSprite->SetActive(false);
    m_isShowInfoPanel = true;
    m_fUpdateTime = 0;
}

void FarmSlot::CloseInfoWindow() {
    m_InfoPanelObj->SetActive(false);
    m_PlantImageSprite->SetActive(true);
    m_isShowInfoPanel = false;
}

void FarmSlot::ShowImage(const char* sprite) const { m_PlantImageSprite->SetSprite(sprite); }

void FarmSlot::LockUpdate() {
    // A planted plot keeps the picture of its plant; the lock matters for empty plots.
    if (m_pCurFarmTable) return;
    ShowImage(m_isLock ? "factory_empty" : "farm00_empty");
    m_SetPlantBtnObj->SetActive(!m_isLock);
}

void FarmSlot::UpdateSetSeed(const MaterialItemTable* seed) {
    m_SetPlantSeedBtnSprite->GetNode().SetActive(seed != nullptr);
    if (seed) m_SetPlantSeedBtnSprite->SetSprite(seed->m_ItemImageFileName);
}

// Sets the whole state of a plot. A negative index, or one without a row in the table, empties it.
// `platingTime` is the number of seconds already grown, not a point in time.
void FarmSlot::SetData(int plantIndex, double platingTime, int gold) {
    m_pCurFarmTable = plantIndex < 0 ? nullptr : Main::m_GameTableManager->Find_FAT_Table(plantIndex);
    m_CompleteBtnObj->SetActive(false);
    if (!m_pCurFarmTable) {
        // -1 stands for no growth picture at all, as opposed to step 0.
        m_iOldImageStep = -1;
        m_PlantNameLabel->SetText("");
        m_PlantLeftTimeLabel->SetText("");
        m_RewardGoldCntLabel->SetText("");
        CloseInfoWindow();
        // `LockUpdate` acts on plots without a plant, so the plant pointer must be null by now.
        return LockUpdate();
    }
    // Growth up to now is already in `platingTime`. Without this, the first tick would add the
    // time since an earlier check as well.
    m_LastCheckTime = GetPorts().m_Clock.Now();
    m_PlatingTime = platingTime;
    m_RewardGold = gold;
    m_iOldImageStep = 0;
    ShowImage(m_pCurFarmTable->StepImages[0].c_str());
    m_SetPlantBtnObj->SetActive(false);
    m_PlantNameLabel->SetText(InLanguage(m_pCurFarmTable->PlantName));
    m_RewardGoldCntLabel->SetText(Format("{0}", gold));
    m_fUpdateTime = 0;
}

// The table gives minutes and the plot counts seconds: a plant of 30 minutes is ripe at 1800. An
// empty plot is not ripe.
bool FarmSlot::IsGrown() const { return m_pCurFarmTable && m_PlatingTime >= m_pCurFarmTable->PlantNeedMin * 60.0; }

// Adds the time passed and, while the farm is shown, refreshes the plot about once a second.
void FarmSlot::Tick(float frameSeconds, bool shown) {
    if (!m_pCurFarmTable) return;
    m_fUpdateInterval = shown || m_isShowInfoPanel ? 1.0f : 10.0f;
    const double now = GetPorts().m_Clock.Now();
    // The clock's difference is used, not the frame time, so a long pause between ticks is counted
    // in full. This comes before the test for visibility, because hidden plots must grow too.
    m_PlatingTime += now - m_LastCheckTime;
    m_LastCheckTime = now;
    if (!shown) return;
    m_fUpdateTime -= frameSeconds;
    if (m_fUpdateTime > 0) return;
    m_fUpdateTime = m_fUpdateInterval;
    // A plant still growing gets its countdown; what follows is for a ripe one.
    if (!IsGrown()) return UpdateLeftTimeLabel();
    m_CompleteBtnObj->SetActive(true);
    m_PlantLeftTimeLabel->SetText("");
    // Closing the panel also brings back the picture, which then changes to the last of the four.
    CloseInfoWindow();
    ShowImage(m_pCurFarmTable->StepImages[3].c_str());
    m_iOldImageStep = 3;
}

// Called for a plant that is not yet ripe, so the time left is not negative. With 3725 seconds
// left, the label reads 01 : 02 : 05.
void FarmSlot::UpdateLeftTimeLabel() {
    const double needed = m_pCurFarmTable->PlantNeedMin * 60.0;
    const int left = static_cast<int>(std::trunc(needed - m_PlatingTime));
    m_PlantLeftTimeLabel->SetText(
        Format("{0:00} : {1:00} : {2:00}", left / 3600, left / 60 - (left / 3600) * 60, left % 60));
    m_CompleteBtnObj->SetActive(false);
    const double grown = std::clamp(m_PlatingTime / needed, 0.0, 1.0);
    m_ProgressBar->SetValue(grown);
    // Growth is cut into thirds: a plant of 60 minutes after 45 is at 0.75, and 0.75 * 3 = 2.25
    // gives picture 2.
    const int step = static_cast<int>(std::trunc(grown * 3));
    // The picture is set again just when the step changes, not at each refresh.
    if (step == m_iOldImageStep) return;
    ShowImage(m_pCurFarmTable->StepImages[step].c_str());
    m_iOldImageStep = step;
}

void FarmWindow::InitGUI() {
    for (int plot = 0; plot < kFarmPlotCount; ++plot) {
        FarmSlot& slot = FindNode(kFirstPlotId + plot).Add<FarmSlot>();
        slot.FarmArrayIndex = plot;
        // The stage rises by 30 per plot: plot 4 needs stage 30, plot 5 stage 60.
        slot.FarmUnLockStageIndex = plot < kFirstLockedPlot ? -2 : 30 * plot - 90;
        slot.UpdateSetSeed(nullptr);
        // Starts the plot empty; `RES_getfarminfo` fills in what the server knows.
        slot.SetData(-1, 0, 0);
        m_FarmSlots[plot] = &slot;
    }
    Main::m_FarmDropItemManager = &FindNode(kDropRootId).Add<FarmDropItemManager>(FindNode(kBagId));
    m_CurSeedSlot = &FindNode(kSeedCellId).Add<MaterialInvenSlot>();
    // Hidden until `SetCurSeed` is given a seed.
    m_CurSeedSlot->GetNode().SetActive(false);
    Bind(kSelectSeedId, &FarmWindow::ClickSelectSeed);
}

void FarmWindow::FarmLockProcess() {
    const int cleared = Main::m_UserData->m_UserInfo.m_iMaxClearNormalStageIndex;
    // Clearing the very stage is enough: plot 5 is locked at 59 and open at 60.
    for (FarmSlot* plot : m_FarmSlots) plot->m_isLock = cleared < plot->FarmUnLockStageIndex;
}

void FarmWindow::OpenWindow() {
    // The locks are worked out first, because `LockUpdate` below draws from them.
    FarmLockProcess();
    for (FarmSlot* plot : m_FarmSlots) {
        plot->CloseInfoWindow();
        plot->LockUpdate();
        plot->m_fUpdateTime = 0;
    }
    // `SetCurSeed` draws this cell when it is called; drawing it again here picks up changes to
    // the seed's record since then.
    if (m_CurSelectedSeed) m_CurSeedSlot->SetData(*m_CurSelectedSeed, MaterialInvenSlotOpenType::SelectedSeedSlot);
    Window::OpenWindow();
}

void FarmWindow::ClickSelectSeed() { Main::m_SeedListWindow->OpenWindow(); }

// Null takes the choice back and hides the seed in the cell and on the plots. The pointer itself
// is kept, so the record must outlive the choice.
void FarmWindow::SetCurSeed(const MaterialItemTable* seed) {
    m_CurSelectedSeed = seed;
    m_CurSeedSlot->GetNode().SetActive(seed != nullptr);
    if (seed) m_CurSeedSlot->SetData(*seed, MaterialInvenSlotOpenType::SelectedSeedSlot);
    for (FarmSlot* plot : m_FarmSlots) plot->UpdateSetSeed(seed);
}

// Checks the choice and turns the seed into the plant that grows from it. The seed is not used up
// here but in `RES_setplant`, so a refused request costs none.
void FarmWindow::ClickSetPlantBtn(FarmSlot& plot) {
    if (!m_CurSelectedSeed) return ShowText(kNoSeedText);
    if (m_CurSelectedSeed->m_CurCnt == 0) return ShowText(kSeedUsedUpText);
    const FarmTable* plant = Main::m_GameTableManager->Find_FAT_Table_by_MITIndex(m_CurSelectedSeed->m_iIndex);
    if (plant) Start(REQ_setplant(plot.FarmArrayIndex, plant->m_Index));
}

void FarmWindow::ClickCompleteBtn(FarmSlot& plot) { Start(REQ_getcompleteplantreward(plot.FarmArrayIndex)); }

void FarmWindow::ClickCancelPlantBtn(FarmSlot& plot) { Start(REQ_cancelplant(plot.FarmArrayIndex)); }

void FarmWindow::ClickFarmInfoBtn(FarmSlot& plot) {
    // One info panel is open at a time; the pressed plot is left out because it is opened right
    // after.
    for (FarmSlot* each : m_FarmSlots) {
        if (each != &plot) each->CloseInfoWindow();
    }
    plot.OpenInfoWindow();
}

void FarmWindow::UpdateLobbyNoticeCnt() {
    Node& badge = FindNode(kBadgeId);
    badge.SetActive(m_LobbyNoticeCnt > 0);
    // The label is written just while the badge is shown, so a count of 0 is not displayed.
    if (m_LobbyNoticeCnt > 0) Find<Label>(kBadgeLabelId).SetText(Format("{0}", m_LobbyNoticeCnt));
}

void FarmWindow::Update() {
    for (FarmSlot* plot : m_FarmSlots) {
        // The entries are filled by `InitGUI`, hence the test for null.
        if (plot) plot->Tick(DeltaTime(), m_isVisible);
    }
    m_LeftUpdateTime -= DeltaTime();
    if (m_LeftUpdateTime >= 0) return;
    // Ripe plants are counted every two seconds or so, not on each frame. The plots have ticked
    // just before, so the count uses their newest growth.
    m_LeftUpdateTime = 2;
    m_LobbyNoticeCnt =
        static_cast<int>(std::ranges::count_if(m_FarmSlots, [](FarmSlot* plot) { return plot && plot->IsGrown(); }));
    UpdateLobbyNoticeCnt();
}

Routine FarmWindow::REQ_getfarminfo() { return Main::m_PHPServerLayer->Send("getfarminfo"); }

Routine FarmWindow::REQ_setplant(int plot, int plant) {
    // Both numbers are captured by value, so the function that fills the request does not depend
    // on this call still running.
    return Main::m_PHPServerLayer->Send("setplant", [plot, plant](RequestPacket& keys) {
        keys.Add("FarmArrayIndex", plot);
        keys.Add("SetPlantIndex", plant);
    });
}

Routine FarmWindow::REQ_cancelplant(int plot) {
    return Main::m_PHPServerLayer->Send("cancelplant",
                                        [plot](RequestPacket& keys) { keys.Add("FarmArrayIndex", plot); });
}

Routine FarmWindow::REQ_getcompleteplantreward(int plot) {
    return Main::m_PHPServerLayer->Send("getcompleteplantreward",
                                        [plot](RequestPacket& keys) { keys.Add("FarmArrayIndex", plot); });
}

void FarmWindow::RES_getfarminfo(const ReplyPacket& reply) {
    if (RefusedReply(reply)) return;
    reply.ForEachRow([this](const ReplyRow& row) {
        const int plot = row.Int(1);
        // Leaves this row alone; the rows after it are still read.
        if (plot < 0 || plot >= kFarmPlotCount || !m_FarmSlots[plot]) return;
        // The columns are not in the order of the parameters: 2 is the plant, 4 the seconds grown
        // and 3 the gold.
        m_FarmSlots[plot]->SetData(row.Int(2), row.Double(4), row.Int(3));
    });
}

void FarmWindow::RES_setplant(const ReplyPacket& reply) {
    if (RefusedReply(reply)) return;
    reply.ForEachRow([this](const ReplyRow& row) {
        const int plot = row.Int(1);
        if (plot < 0 || plot >= kFarmPlotCount) return;
        // The seed comes off the plant's own kind, whatever is chosen now.
        const FarmTable* plant = Main::m_GameTableManager->Find_FAT_Table(row.Int(2));
        MaterialItemTable* seed = plant ? Main::m_GameTableManager->Find_MIT_Table(plant->MITIndex) : nullptr;
        // Stops at zero, so a count that has already run out does not turn negative.
        if (seed && seed->m_CurCnt > 0) --seed->m_CurCnt;
        // If the chosen seed was the one planted, the choice is refreshed, or cleared when that
        // was the last one.
        if (seed && seed == m_CurSelectedSeed) SetCurSeed(seed->m_CurCnt > 0 ? seed : nullptr);
        // A new plant has grown 0 seconds; its gold comes from the reply.
        m_FarmSlots[plot]->SetData(row.Int(2), 0, row.Int(3));
    });
}

void FarmWindow::RES_cancelplant(const ReplyPacket& reply) {
    if (RefusedReply(reply)) return;
    reply.ForEachRow([this](const ReplyRow& row) {
        const int plot = row.Int(1);
        // The reply says which plot to empty, so it does not matter what has been selected since.
        if (plot >= 0 && plot < kFarmPlotCount) m_FarmSlots[plot]->SetData(-1, 0, 0);
    });
}

void FarmWindow::RES_getcompleteplantreward(const ReplyPacket& reply) {
    if (RefusedReply(reply)) return;
    reply.ForEachRow([this](const ReplyRow& row) {
        const int plot = row.Int(1);
        if (plot < 0 || plot >= kFarmPlotCount) return;
        // The reply carries the new balance, not the amount earned, so it replaces the old value.
        Main::m_UserData->m_GoldController.SetValue(row.Long(2));
        FarmSlot& harvested = *m_FarmSlots[plot];
        // The plot may have been emptied meanwhile: then there is nothing to throw.
        if (const FarmTable* plant = harvested.m_pCurFarmTable) {
            const Vec2 from = harvested.GetNode().WorldPosition();
            for (int crop = 0; crop < kCropsThrown; ++crop) {
                // The crops start from the plot's place in the world. They must be created before
                // the plot is emptied below, which drops the plant they are taken from.
                Main::m_FarmDropItemManager->CreateEnemyDieDropItem(DropItemType::FARM, plant->MITIndex, from);
            }
        }
        harvested.SetData(-1, 0, 0);
    });
}

}  // namespace crownlane
