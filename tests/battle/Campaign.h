#pragma once

#include <gtest/gtest.h>

#include "battle/field/BattleManager.h"
#include "battle/stage/Stage.h"
#include "frame/OptionWindow.h"
#include "net/UserData.h"
#include "tables/CharacterManager.h"
#include "tables/data/GameTableManager.h"
#include "tests/support/TestClient.h"

namespace crownlane {

/// Whole battles of the four starting heroes on the real tables, for a player who has heard every talk.
struct Campaign {
    Campaign() {
        m_Tables.LoadGameTable();
        Main::m_UserData->m_UserInfo.m_iMaxClearStageIndex = kFirstDayDungeonFloor;
        for (OptionLine* line : Main::m_OptionWindow->GetNode().AllBelow<OptionLine>()) {
            if (line->m_OptionTypeIndex == OptionTypeIndex::NOReplayTalk) line->SetIntValue(1);
        }
        Recruit(1);
    }

    void Recruit(int level) {
        for (int i = 0; i < kPartySize; ++i) {
            Main::m_CharacterManager->m_MYChars[i] =
                std::make_shared<CharInvenData>(CharInvenData{.m_CharIndex = i,
                                                              .m_CurExp = m_Tables.Find_LVT_Table(level)->m_iMinExp,
                                                              .pCHT = m_Tables.Find_CHT_Table(i)});
        }
    }

    /// As a mode does whose start request has been answered already.
    void Open(const StageStateTable& stage, StageType type = StageType::Normal) {
        m_Room.m_StageType = type;
        m_Room.Mode().m_StartRequest = m_Room.Mode().m_EndRequest = nullptr;
        // One battle, also in the tower, which would go on to its next floor or try the same one again.
        m_Room.Mode().m_OpenFloor = nullptr;
        m_Battle.ResetGroupInfo();
        if (IsDuel(type))
            m_Battle.SetGroupInfo(false, 0, Main::m_CharacterManager->m_MYChars, -1, "Rival", 1, "", -1, 0);
        m_Battle.SetServerStageStartInfo({.m_RaidBossMaxHP = 100'000});
        m_Battle.m_AutoSkill[0] = true;
        Enter(stage);
    }

    /// Stops at the start request, if there is one.
    void Enter(const StageStateTable& stage) {
        m_Room.OpenStage(stage);
        m_Game.Play(0.5f);
    }

    /// The game time that it took.
    double PlayUntil(
        GAMEROOMSTATE state, const std::function<void()>& eachFrame = [] {}) {
        const double& now = m_Game.GetScene().GetTime().m_Now;
        const double start = now;
        for (int frame = 0; frame < 900 * kFramesPerSecond && m_Room.GetState() != state; ++frame) {
            m_Game.Play(kFrameSeconds);
            eachFrame();
        }
        EXPECT_EQ(m_Room.GetState(), state);
        return now - start;
    }

    const StageStateTable& Floor(int floor) const { return *m_Tables.Find_SST_Table(floor); }
    bool Won() const { return m_Battle.m_ClientStageStartInfo.m_isClear == 1; }

    TestClient m_Game;
    GameTableManager& m_Tables = *Main::m_GameTableManager;
    BattleManager& m_Battle = *Main::m_BattleManager;
    Stage& m_Room = *Main::m_Stage;
};

}  // namespace crownlane
