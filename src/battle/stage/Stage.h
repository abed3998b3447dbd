#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle/stage/BattleMode.h"
#include "engine/scene/Component.h"
#include "tables/data/StageType.h"

namespace crownlane {

class RequestPacket;
enum class TalkType;
struct ReplyPacket;
struct StageStateTable;
struct WorldMapTable;

enum class GAMEROOMSTATE {
    NONE,
    READY,
    INTRO,
    PLAYING,
    GAMEOVER,
    STAGECLEAR,
    SHOWLEVELUP,
    SENDADDEXPPACKET,
    PAUSE,
    EDITMODE,
    INTROBATTLEEND,
};

/// The battle room: it sets a battle up, spawns both sides, sees who has won and reports the end.
class Stage : public Component {
public:
    Stage();
    ~Stage() override;

    /// Enters a battle; set `m_StageType` and the elite flags first. A record that is not the table's own is copied.
    void OpenStage(const StageStateTable& stage);
    /// READY starts the current stage afresh.
    void SetState(GAMEROOMSTATE state);
    GAMEROOMSTATE GetState() const { return m_RoomState; }
    /// Stops the battle and empties the field.
    void Clear();

    /// Whether a normal stage may be entered; if not, it tells the player why.
    bool CheckEnterStageEnable(const StageStateTable& stage) const;
    /// Whether this is an elite boss whose area has no entries left today.
    bool IsOutOfEliteEntries() const;
    void SetEliteNormalDungeon(bool on);
    void SetEliteDungeon(bool on);
    std::string GetNormalStageName(const StageStateTable& stage) const;
    std::string GetNormalStageNameWMT(const WorldMapTable& area) const;
    /// Before the first battle, a stage of floor 0 and monster level 1.
    StageStateTable& GetCurStageTable() const;
    StageStateTable* FindNextStage() const;
    bool IsIntroBattle() const;

    BattleMode& Mode(StageType type) { return m_Modes[static_cast<int>(type)]; }
    BattleMode& Mode() { return Mode(m_StageType); }
    /// Sends the mode's damage report now and not when it is next due.
    void ReportDamageNow();

    Routine REQ_StartStage();
    void RES_StartStage(const ReplyPacket& reply);

    StageStateTable* m_CurSST = nullptr;
    GAMEROOMSTATE m_RoomState = GAMEROOMSTATE::NONE;
    StageType m_StageType = StageType::Normal;
    /// An area's elite boss.
    bool m_isEliteDungeon = false;
    /// The second, elite run through the world map.
    bool m_isEliteNormalDungeon = false;
    float m_fLeftTimeAttack = 30;
    /// Seconds to the next damage report.
    float m_ChatUpdateLeftTime = 0;
    /// Run as each battle is set up, before its start request: the lobby's windows close here, and the deck saves.
    std::vector<std::function<void()>> m_OnBattleSetUp;
    /// Set by the lobby, which shows the gift box's gauge.
    std::function<void(int gauge)> m_OnBoxGauge = [](int) {};
    /// Set by the world map, which looks different in the elite cycle.
    std::function<void(bool on)> m_OnEliteCycle = [](bool) {};

private:
    void Update() override;
    void UpdateTimeAttack();

    // The room's states, in StageRoom.cpp.
    Routine FSM();
    Routine EnterState();
    Routine EnterReady();
    void ResetDisplay();
    void ArrangeDisplay() const;
    Routine WaitForIntro();
    void EnterPlaying();
    Routine Play();
    bool RestartIfStalled();
    Routine SlowMotion();
    void EnterGameOver();
    Routine EnterStageClear();
    Routine EnterShowLevelUp();
    Routine EnterIntroBattleEnd();
    bool OpenTalkIfDue(TalkType type) const;

    // Spawning, in StageSpawn.cpp.
    Routine SpawnAllyGroup();
    void SpawnPrincess(int group) const;
    Routine SpawnEnemy();
    Routine SpawnTestTowerEnemy();
    /// Sends the wave of that number once, or ends the spawning when there is none. `replaces` lets the stage put its
    /// own monsters in place of the group's.
    Routine SpawnLine(int line, bool replaces);
    int ReplaceMonster(int charIndex, bool isEndLine);
    Routine SpawnPVPEnemyGroup();
    /// A bridge's keeper fields a team as a PvP opponent does.
    Routine SpawnLogbridgeEnemyGroup() { return SpawnPVPEnemyGroup(); }
    Routine SpawnInfinityEnemy();

    std::array<BattleMode, kStageTypeCount> m_Modes;
    std::unique_ptr<StageStateTable> m_OwnSST;
    /// The current state's entry has run.
    bool m_StateLoop = false;
    /// Neither side has won yet.
    bool m_bCheckClearOnce = true;
    bool m_SpawnedAlly = false;
    bool m_SpawnedEnemyEnd = false;
    int m_LastSpawnLine = -1;
    bool tipShowOnce = true;
    bool m_isShowWarning = false;
    int m_InfinityBossArrayIndex = 141;
    bool m_PvPOnceActive = true;
    float m_StagePauseTime = 0;
};

/// The keys with which a stage's run ends, after those of its mode; it also counts the run's achievements.
void AddStageEndKeys(RequestPacket& keys);

}  // namespace crownlane
