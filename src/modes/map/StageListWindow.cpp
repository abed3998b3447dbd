/*
 * Lists the stages of one area, steps between areas and makes the last checks before a battle
 * opens. The current area outlives closing, so reopening, refilling and stepping all start from
 * it. A refill walks the stage table, hands each matching record to the next slot and uses the
 * last of them for the elite boss as well. Opening and closing also switch the gold panel and the
 * map's tab bar, which must stay in step.
 */
#include "modes/map/StageListWindow.h"

#include "battle/stage/Stage.h"
#include "engine/scene/FindPart.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "frame/OptionWindow.h"
#include "frame/ShowText.h"
#include "items/equip/EquipWindow.h"
#include "lobby/hub/LobbyWindowManager.h"
#include "modes/map/StageListSlot.h"
#include "modes/map/StageProgress.h"
#include "modes/map/WorldMapWindow.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {

namespace {

constexpr int kAreaNameId = 9304;
constexpr int kLevelRangeId = 9305;
constexpr int kBossSlotId = 9306;
constexpr int kEliteBossRootId = 9307;
constexpr int kFirstSlotId = 9310;

}  // namespace

void StageListWindow::InitGUI() {
    // The slots' ids are consecutive, and the position in this array is the order in which the
    // stages appear.
    for (int i = 0; i < kStagesPerArea; ++i) m_SlotList[i] = &FindNode(kFirstSlotId + i).Add<StageListSlot>();
    m_BossSlot = &FindNode(kBossSlotId).Add<StageListSlot_Boss>();
    m_ElitDungeonRoot = &FindNode(kEliteBossRootId);
    m_AreaNameLabel = &Find<Label>(kAreaNameId);
    m_DifficultyLabel = &Find<Label>(kLevelRangeId);
    Handle("ClickLeftBtn", [this] { ClickLeftBtn(); });
    Handle("ClickRightBtn", [this] { ClickRightBtn(); });
}

void StageListWindow::OpenWindow(const WorldMapTable* area) {
    if (area) m_pCurWMT = area;
    if (!m_pCurWMT) return;
    UpdateList();
    // StepArea comes through here while the window is already open; then only the contents change.
    if (!m_isVisible) Window::OpenWindow();
    m_AreaNameLabel->SetText(Main::m_Stage->GetNormalStageNameWMT(*m_pCurWMT));
    m_DifficultyLabel->SetText(Format("Lv. {0}~{1}", m_pCurWMT->m_EnterMinLevel, m_pCurWMT->m_EnterMaxLevel));
    FindPart<Sprite>(GetNode(), "Vista").SetSprite(Format("vista_{0}", m_pCurWMT->m_UseMapIndex));
    Main::m_LobbyWindowManager->ShowGoldPanel(true);
    Main::m_WorldMapWindow->m_DiffRoot->SetActive(false);
    Main::m_OptionWindow->ShowTutorialTalk(TutorialType::STAGELIST, false);
}

void StageListWindow::CloseWindow() {
    Main::m_LobbyWindowManager->ShowGoldPanel(false);
    Main::m_WorldMapWindow->SetResetFocus();
    Window::CloseWindow();
    Main::m_WorldMapWindow->m_DiffRoot->SetActive(true);
}

void StageListWindow::UpdateList() {
    if (!m_pCurWMT) return;
    int filled = 0;
    for (const StageStateTable& stage : Main::m_GameTableManager->m_SST) {
        // With ten stages to an area, floors 30 to 39 belong to area 3.
        if (stage.m_Floor / kStagesPerArea != m_pCurWMT->m_Index) continue;
        m_SlotList[filled]->SetData(stage, *m_pCurWMT);
        // Returning at the last slot keeps the index inside m_SlotList. Slots follow the table's
        // order, so this record is the area's final stage.
        if (++filled == kStagesPerArea) return UpdateEliteBoss(stage);
    }
}

void StageListWindow::UpdateEliteBoss(const StageStateTable& stage) {
    // The boss appears once the area's last stage is the next to play or already cleared: for
    // floor 39, from a highest cleared floor of 38.
    const bool reached = NextStageToPlay() >= stage.m_Floor;
    if (reached) m_BossSlot->SetData(stage, *m_pCurWMT);
    m_ElitDungeonRoot->SetActive(reached && Main::m_Stage->m_isEliteNormalDungeon);
}

void StageListWindow::StepArea(int step) {
    // Needs a current area. Past either end no area is found, and the arrow does nothing.
    const WorldMapTable* area = Main::m_GameTableManager->Find_WMT_Table(m_pCurWMT->m_Index + step);
    if (area) OpenWindow(area);
}

void StageListWindow::ClickEnterStage(const StageStateTable& stage) {
    Stage& room = *Main::m_Stage;
    // The first flag comes from the card that was tapped, the second from the cycle. Only when
    // both are set is the ticket check skipped.
    const bool isEliteBoss = room.m_isEliteDungeon && room.m_isEliteNormalDungeon;
    if (!isEliteBoss && !Main::m_UserData->m_RaidTicketController.isEnoughValue(stage.m_NeedTicketCnt)) {
        return ShowText(Text::NotEnoughTickets);
    }
    if (!room.CheckEnterStageEnable(stage)) return;
    room.m_StageType = StageType::Normal;
    room.OpenStage(stage);
    CloseWindow();
    if (Main::m_EquipWindow && Main::m_EquipWindow->m_isVisible) Main::m_EquipWindow->CloseWindow();
}

}  // namespace crownlane
