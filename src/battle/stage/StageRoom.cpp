/*
 * Plays a battle as one endless routine, FSM, which runs a state's entry once and then repeats
 * that state's step. The usual path is READY, INTRO, PLAYING, then GAMEOVER or STAGECLEAR, then
 * SHOWLEVELUP; the intro battle leaves PLAYING for INTROBATTLEEND when the party falls. States
 * change through SetState, and a wait inside an entry or step holds up the whole loop. The battle
 * manager supplies the units, the front line and the m_isClear tally.
 */
#include "battle/field/BattleManager.h"
#include "battle/field/BattleMapManager.h"
#include "battle/hud/AutoWindow.h"
#include "battle/hud/PauseWindow.h"
#include "battle/hud/StageResultWindow.h"
#include "battle/hud/StageWindowManager.h"
#include "battle/stage/Stage.h"
#include "battle/stage/Waves.h"
#include "battle/unit/DamageNumManager.h"
#include "engine/draw/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "frame/ErrorList.h"
#include "frame/Main.h"
#include "frame/OptionWindow.h"
#include "frame/RewardTextManager.h"
#include "frame/SFXManager.h"
#include "frame/ShowText.h"
#include "lobby/Lobby.h"
#include "net/PHPServerLayer.h"
#include "net/UserData.h"
#include "shop/TalkWindowManager.h"
#include "tables/data/StageRules.h"

namespace crownlane {
namespace {

using enum GAMEROOMSTATE;

/// A battle or a result that has stood this long is started again, so that an unattended run goes on.
constexpr float kStallSeconds = 6000;
constexpr float kRaidCameraSize = 1.5f;

// True means a window is open, and the caller then leaves the state as it is. A script shorter
// than 2 counts as no talk.
bool OpenTalk(const StageStateTable& stage, TalkType type) {
    const auto& scripts = type == TalkType::StageIntro ? stage.StageIntroTalk : stage.StageEndTalk;
    const TalkScript& script = scripts.at(Main::m_UserData->m_SelectedLanguageIndex);
    if (script.size() < 2) return false;
    Main::m_SFXManager->PlaySound("Lobby");
    Main::m_TalkWindowManager->OpenWindow(type, script);
    return true;
}

}  // namespace

Routine Stage::FSM() {
    co_await Seconds(0.1f);
    for (;;) {
        // States with neither entry nor step, such as PAUSE, would otherwise spin here without
        // giving up the frame.
        co_await EndOfFrame();
        // The flag goes up before the entry runs. An entry that calls SetState lowers it again,
        // and the next pass enters the new state; raising it afterwards would lose that.
        if (!std::exchange(m_StateLoop, true)) {
            co_await EnterState();
        } else if (m_RoomState == READY) {
            co_await WaitForIntro();
        } else if (m_RoomState == PLAYING) {
            co_await Play();
        } else if (m_RoomState == SHOWLEVELUP) {
            RestartIfStalled();
        }
    }
}

Routine Stage::EnterState() {
    switch (m_RoomState) {
        case READY: co_await EnterReady(); break;
        case INTRO:
            // If the talk opens, the room stays in INTRO, which has no step here, until SetState
            // is called from elsewhere.
            if (!OpenTalkIfDue(TalkType::StageIntro)) SetState(PLAYING);
            break;
        case PLAYING: EnterPlaying(); break;
        case GAMEOVER: EnterGameOver(); break;
        case STAGECLEAR: co_await EnterStageClear(); break;
        case SHOWLEVELUP: co_await EnterShowLevelUp(); break;
        case INTROBATTLEEND: co_await EnterIntroBattleEnd(); break;
        default: break;
    }
}

Routine Stage::EnterReady() {
    BattleManager& battle = *Main::m_BattleManager;
    UserData& user = *Main::m_UserData;
    StageWindowManager& display = *Main::m_StageWindowManager;
    m_InfinityBossArrayIndex = kFirstInfinityBoss;
    m_isShowWarning = m_SpawnedAlly = m_SpawnedEnemyEnd = false;
    // Below the first wave's number, 0, so that SpawnLine lets that wave through.
    m_LastSpawnLine = -1;
    m_fLeftTimeAttack = m_StageType == StageType::WorldBoss ? 40 : 30;
    ResetDisplay();
    ArrangeDisplay();

    if (m_StageType == StageType::Normal && IsIntroBattle()) {
        battle.ResetGroupInfo();
    } else if (Mode().m_StartRequest) {
        // The awaited request gives no result, so the count is compared instead: unchanged means
        // that no new record arrived.
        const int recordsBefore = battle.m_StartRecordCnt;
        co_await Start(Mode().m_StartRequest());
        if (battle.m_StartRecordCnt == recordsBefore) {
            // Going on would fight, and report, on the last battle's record.
            ShowText("fail");
            SetState(NONE);
            Main::m_Lobby->SetState(LOBBYSTATE::LOBBY);
            if (m_StageType != StageType::Normal && Mode().m_OpenWindow) Mode().m_OpenWindow();
            co_return;
        }
    }

    battle.SetArtifactState(true, 0, user.m_EquipHaveStateServerData);
    user.m_InGamePlusGoldController.ResetValue();
    user.m_InGameTotalGoldController.SetValue(user.m_GoldController.GetValue());
    display.SetNameUI();
    display.SettingStageBG();
    display.OpenWindow();

    // Opponents who field a team stand before the allies come. SpawnPVPEnemyGroup marks the enemy
    // side as complete, so Play sends no waves for them.
    if (m_StageType == StageType::LogBridge) {
        co_await SpawnLogbridgeEnemyGroup();
    } else if (IsDuel(m_StageType)) {
        co_await SpawnPVPEnemyGroup();
    }
    co_await SpawnAllyGroup();
}

void Stage::ResetDisplay() {
    StageWindowManager& display = *Main::m_StageWindowManager;
    display.UpdateStageBossHP(nullptr, false);
    Main::m_DamageNumManager->SetLayerType();
    display.ResetBossSkill();
    display.CloseBossWarning();
    display.HideStageIntro();
    for (const auto& close : m_OnBattleSetUp) close();
    Main::m_AutoWindow->SetUI(m_StageType);
    if (IsSiege(m_StageType)) display.SpeedReset();
    GetScene().SetTimeScale(display.m_CurBoostTimeScale);
    display.UpdateTimeAttack(m_fLeftTimeAttack);
    display.ShowTimeAttack();
    Main::m_BattleMapManager->m_BattleCamera->SetSize(m_StageType == StageType::Raid ? kRaidCameraSize : 1);
}

void Stage::ArrangeDisplay() const {
    StageWindowManager& display = *Main::m_StageWindowManager;
    switch (m_StageType) {
        using enum StageType;
        case Normal:
            display.SetStageTypeNormalUI();
            if (IsInfernoFloor(GetCurStageTable().m_Floor)) {
                Main::m_RewardTextManager->AddRewardText(ErrorList::GetErrorText(Text::InfernoWarning));
            }
            break;
        case DayDungeon: display.SetStageTypeNormalUI(); break;
        case Raid:
        case InfinityDungeon: display.m_CurDPSLabel->SetText(""); [[fallthrough]];
        case MaxDPSBattle:
        case AvgDPSBattle:
        case WorldBoss: display.SetStageTypeRaidUI(); break;
        case PVP: display.SetStageTypePvPUI(); break;
        case LogBridge: display.SetStageTypeLogBridgeUI(); break;
        case TestTower: display.SetStageTypeTestTowerUI(); break;
        case RubyDungeon: display.SetStageTypeRubyDungeonUI(); break;
        default: display.SetStageTypeAzitUI(); break;
    }
}

Routine Stage::WaitForIntro() {
    co_await Seconds(m_StageType == StageType::Raid ? 3.8f : 1);
    // The exchange runs only for duels, so the first duel uses up the flag and later ones skip the
    // extra second.
    if (IsDuel(m_StageType) && std::exchange(m_PvPOnceActive, false)) co_await Seconds(1);
    // The state may have changed during the waits, and INTRO must not override that.
    if (m_RoomState == READY) SetState(INTRO);
}

bool Stage::OpenTalkIfDue(TalkType type) const {
    if (m_StageType != StageType::Normal || m_isEliteNormalDungeon) return false;
    // With 12 as the highest cleared floor, floor 12 is a replay and 13 is new. The end talk is
    // decided before the end request goes out.
    const bool wasCleared = GetCurStageTable().m_Floor <= Main::m_UserData->m_UserInfo.m_iMaxClearStageIndex;
    if (wasCleared && Main::m_OptionWindow->GetOptionOnOffState(OptionTypeIndex::NOReplayTalk)) return false;
    return OpenTalk(GetCurStageTable(), type);
}

void Stage::EnterPlaying() {
    BattleManager& battle = *Main::m_BattleManager;
    Main::m_SFXManager->PlaySound("Battle");
    battle.SetArmyState(true, HeronState::Battle);
    if (IsDuel(m_StageType)) battle.SetArmyState(false, HeronState::Battle);
    m_bCheckClearOnce = true;
    battle.m_ClientStageStartInfo.m_isClear = 0;
    m_StagePauseTime = 0;
}

// One pass of the fight: the loss is checked first, then a wave may be sent, then the win is
// checked. m_SpawnedAlly and m_SpawnedEnemyEnd keep a side that is still arriving from counting as
// beaten.
Routine Stage::Play() {
    BattleManager& battle = *Main::m_BattleManager;
    int& isClear = battle.m_ClientStageStartInfo.m_isClear;
    if (RestartIfStalled()) co_return;

    // Once the boss is dead the battle can no longer be lost.
    if (m_SpawnedAlly && !battle.isAliveGroup(true) && m_bCheckClearOnce && isClear != 1) {
        m_bCheckClearOnce = false;
        // The state changes before the slow motion, which stops Update's timers at once, while the
        // new state's entry waits until Play returns.
        SetState(IsIntroBattle() ? INTROBATTLEEND : GAMEOVER);
        co_await SlowMotion();
        co_await Seconds(0.5f);
        co_return;
    }

    // Must come before the spawning, which picks its wave by the front line.
    battle.SettleFrontLine();
    if (!m_SpawnedEnemyEnd && battle.m_fCurAllyFrontLine >= 0 && !IsDuel(m_StageType)) {
        if (m_StageType == StageType::InfinityDungeon) {
            co_await SpawnInfinityEnemy();
        } else if (m_StageType == StageType::TestTower) {
            co_await SpawnTestTowerEnemy();
        } else {
            co_await SpawnEnemy();
        }
    }

    // Sending a wave takes seconds, during which Update may have ended the battle; hence the state
    // is checked again.
    if (m_RoomState == PLAYING && m_SpawnedEnemyEnd && !battle.isAliveGroup(false) && m_bCheckClearOnce) {
        m_bCheckClearOnce = false;
        if (m_StageType == StageType::Raid || IsDuel(m_StageType)) isClear = 1;
        SetState(STAGECLEAR);
        co_await SlowMotion();
    }
}

bool Stage::RestartIfStalled() {
    // Grows once per call, so time spent awaiting a wave's arrival is not counted. EnterPlaying
    // and EnterShowLevelUp set it back to 0.
    m_StagePauseTime += DeltaTime();
    const bool repeats = m_StageType == StageType::Normal || m_StageType == StageType::DayDungeon;
    if (!repeats || m_isEliteDungeon || m_StagePauseTime <= kStallSeconds) return false;
    Main::m_PHPServerLayer->ReceivePacket();
    Main::m_StageResultWindow->CloseWindow();
    // READY stops the routine this runs in and starts a new one, so callers must do nothing more
    // after true.
    SetState(READY);
    return true;
}

Routine Stage::SlowMotion() {
    GetScene().SetTimeScale(0.3f);
    co_await Seconds(0.25f);
    GetScene().SetTimeScale(1);
}

void Stage::EnterGameOver() {
    // True means the mode has taken over, and neither StageEnd nor the result follows from here.
    if (Mode().m_OpenFloor && Mode().m_OpenFloor(false)) return;
    Main::m_BattleManager->StageEnd();
    SetState(SHOWLEVELUP);
}

Routine Stage::EnterStageClear() {
    Main::m_BattleManager->StageEnd();
    co_await Seconds(1);
    // The talk comes first; if it opens, m_OpenFloor is not asked. In both cases the state must be
    // moved on from elsewhere.
    if (OpenTalkIfDue(TalkType::StageEnd) || (Mode().m_OpenFloor && Mode().m_OpenFloor(true))) co_return;
    SetState(SHOWLEVELUP);
}

Routine Stage::EnterShowLevelUp() {
    if (Mode().m_EndRequest) co_await Start(Mode().m_EndRequest());
    Main::m_PauseWindow->CloseWindow();
    // Reset after the request, so the stall clock measures the standing result and not the wait
    // for the server.
    m_StagePauseTime = 0;
}

Routine Stage::EnterIntroBattleEnd() {
    Main::m_BattleManager->StageEnd();
    co_await Seconds(1);
    if (!OpenTalk(GetCurStageTable(), TalkType::StageEnd)) Main::m_Lobby->SetState(LOBBYSTATE::LOBBY);
}

}  // namespace crownlane
