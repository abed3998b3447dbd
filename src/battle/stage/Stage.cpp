/*
 * Holds the battle room's controls: which stage is fought, whether it may be entered, how it is
 * named and which state the room is in. OpenStage settles the stage record and hands over to the
 * lobby; SetState(READY) clears the field and starts the routine that plays the battle. SetState
 * marks a state as not yet entered, and that routine runs its entry on its next pass. While the
 * state is PLAYING, Update runs the countdowns for damage reports and time attacks beside it.
 */
#include "battle/stage/Stage.h"

#include "battle/field/BattleManager.h"
#include "battle/hud/StageResultWindow.h"
#include "battle/hud/StageWindowManager.h"
#include "engine/scene/Scene.h"
#include "frame/ErrorList.h"
#include "frame/Main.h"
#include "frame/ShowText.h"
#include "items/MaterialItemManager.h"
#include "lobby/Lobby.h"
#include "net/UserData.h"
#include "tables/data/GameTableManager.h"
#include "tables/data/StageRules.h"

namespace crownlane {
namespace {

constexpr const char* kRoomRoutine = "FSM";
constexpr int kAreaLimit = 420;

// Integer division picks the name, and the clamp keeps floors beyond the fifth band on the last
// one. The result views the caller's lastName or a literal, not the local array, so it stays valid
// after the return.
std::string_view Difficulty(int floor, std::string_view lastName) {
    const std::array<std::string_view, 5> names{"Easy", "Normal", "Hard", "Hell", lastName};
    return names[std::clamp(floor / kFloorsPerDifficulty, 0, 4)];
}

const WorldMapTable* AreaOf(const StageStateTable& stage) {
    return Main::m_GameTableManager->Find_WMT_Table(stage.m_Floor / kStagesPerArea);
}

const std::string& NameOf(const WorldMapTable& area) { return area.m_Name[Main::m_UserData->m_SelectedLanguageIndex]; }

bool Refuse(int reason) {
    ShowText(reason);
    return false;
}

}  // namespace

Stage::Stage() : m_OwnSST(std::make_unique<StageStateTable>(StageStateTable{.m_iMonsterLevel = 1})) {}

// Defined here because the unique_ptr needs the complete StageStateTable to delete it, and the
// header merely declares that type.
Stage::~Stage() = default;

void Stage::OpenStage(const StageStateTable& stage) {
    // The flag outlives the battle against an elite boss, and means nothing to the other modes.
    if (m_StageType != StageType::Normal) SetEliteDungeon(false);
    m_CurSST = Main::m_GameTableManager->Find_SST_Table(stage.m_Floor);
    // A record that is not the table's own is copied, so m_CurSST does not dangle when the
    // caller's object goes.
    if (m_CurSST != &stage) m_CurSST = &(*m_OwnSST = stage);
    Main::m_Lobby->SetState(LOBBYSTATE::STAGE);
}

void Stage::SetState(GAMEROOMSTATE state) {
    // The last report has to leave while the battle still counts as running.
    if (state == GAMEROOMSTATE::STAGECLEAR) ReportDamageNow();
    // Cleared even if the state stays the same, so setting a state again runs its entry again.
    m_StateLoop = false;
    m_RoomState = state;
    if (state != GAMEROOMSTATE::READY) return;
    Clear();
    Start(kRoomRoutine, FSM());
}

void Stage::Clear() {
    Main::m_BattleManager->Reset();
    // A battle cut off during SlowMotion would otherwise leave the scene at 0.3 speed.
    GetScene().SetTimeScale(1);
    // The spawns run as parts of the room's routine, and end with it.
    Stop(kRoomRoutine);
}

bool Stage::CheckEnterStageEnable(const StageStateTable& stage) const {
    if (stage.m_Floor < kFirstDayDungeonFloor) {
        const WorldMapTable* area = AreaOf(stage);
        if (!area || area->m_Index >= kAreaLimit) return Refuse(Text::AreaNotOpen);
    }
    if (!Main::m_UserData->m_RaidTicketController.isEnoughValue(stage.m_NeedTicketCnt))
        return Refuse(Text::NotEnoughTickets);
    if (Main::m_MaterialItemManager->GetiEmptySpace() <= 0) return Refuse(Text::MaterialBagFull);
    return true;
}

bool Stage::IsOutOfEliteEntries() const {
    // A missing area counts as having entries left.
    const WorldMapTable* area = Main::m_GameTableManager->Find_WMT_Table(GetCurStageTable().m_WMTCategory);
    return m_isEliteDungeon && area && area->m_TodayEliteDungeonEnterCnt >= kEliteBossEntriesPerDay;
}

void Stage::SetEliteNormalDungeon(bool on) {
    m_isEliteNormalDungeon = on;
    Main::m_StageWindowManager->m_DropItemShowRoot->SetActive(!on);
    Main::m_StageResultWindow->m_RewardBox->SetActive(!on);
    m_OnEliteCycle(on);
}

void Stage::SetEliteDungeon(bool on) {
    m_isEliteDungeon = on;
    Main::m_StageResultWindow->ShowAutoCheckBox(!on);
}

std::string Stage::GetNormalStageName(const StageStateTable& stage) const {
    const WorldMapTable* area = AreaOf(stage);
    if (!area) return stage.m_StageName;
    // The elite boss flag wins if both flags are set. m_MapSubIndex counts from 0, so sub-index 2
    // in the plain format ends in "-3".
    const std::string format = m_isEliteDungeon         ? ErrorList::GetErrorText(Text::EliteBossStageName)
                               : m_isEliteNormalDungeon ? ErrorList::GetErrorText(Text::EliteStageName)
                                                        : "[{0}] {1}-{2}";
    return Format(format, Difficulty(stage.m_Floor, "Inferno"), NameOf(*area), stage.m_MapSubIndex + 1);
}

std::string Stage::GetNormalStageNameWMT(const WorldMapTable& area) const {
    const std::string format = m_isEliteNormalDungeon ? ErrorList::GetErrorText(Text::EliteAreaName) : "[{0}] {1}";
    // Multiplying turns the area's index back into its first floor, the reverse of the division in
    // AreaOf.
    return Format(format, Difficulty(area.m_Index * kStagesPerArea, "HellChosun"), NameOf(area));
}

StageStateTable& Stage::GetCurStageTable() const { return m_CurSST ? *m_CurSST : *m_OwnSST; }

StageStateTable* Stage::FindNextStage() const {
    return Main::m_GameTableManager->Find_SST_Table(GetCurStageTable().m_Floor + 1);
}

bool Stage::IsIntroBattle() const { return GetCurStageTable().m_Floor == kIntroBattleFloor; }

void Stage::Update() {
    if (m_RoomState != GAMEROOMSTATE::PLAYING) return;
    m_ChatUpdateLeftTime -= DeltaTime();
    if (m_ChatUpdateLeftTime < 0) ReportDamageNow();
    if (IsTimeAttack(m_StageType)) UpdateTimeAttack();
}

void Stage::ReportDamageNow() {
    // Restarted even when nothing is sent, so a mode without a report asks again after a second
    // and not on each frame.
    m_ChatUpdateLeftTime = 1;
    if (m_RoomState == GAMEROOMSTATE::PLAYING && Mode().m_DamageReport) Start(Mode().m_DamageReport());
}

void Stage::UpdateTimeAttack() {
    m_fLeftTimeAttack -= DeltaTime();
    if (m_fLeftTimeAttack < 0) {
        // With 0.01 left and a frame of 0.02 the clock would show -0.01. The new state makes
        // Update return early from the next frame on, so the battle is lost once.
        m_fLeftTimeAttack = 0;
        SetState(GAMEROOMSTATE::GAMEOVER);
    }
    Main::m_StageWindowManager->UpdateTimeAttack(m_fLeftTimeAttack);
}

}  // namespace crownlane
