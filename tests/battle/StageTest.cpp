#include <gtest/gtest.h>

#include "base/Log.h"
#include "battle/field/BattleManager.h"
#include "battle/stage/Stage.h"
#include "battle/unit/Heron.h"
#include "engine/ports/Canvas.h"
#include "frame/OptionWindow.h"
#include "lobby/Lobby.h"
#include "net/UserData.h"
#include "tables/CharacterManager.h"
#include "tables/data/GameTableManager.h"
#include "tests/support/TestClient.h"

namespace crownlane {
namespace {

using enum GAMEROOMSTATE;

struct BlindCanvas final : Canvas {
    void Clear(Color) override {}
    void SetClip(const std::optional<Rect>&) override {}
    void FillRect(const Rect&, const Affine&, Color) override {}
    void DrawPicture(const PictureDraw&) override { ++m_Pictures; }
    void DrawText(const TextBlock&, Vec2, const Affine&, Color) override {}
    void Blur() override {}
    bool RepeatBlur() override { return false; }

    int m_Pictures = 0;
};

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
        m_Room.SetState(READY);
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

class Battles : public testing::Test, protected Campaign {
protected:
    bool RequestHas(std::string_view keys) const { return m_Game.LastRequest().find(keys) != std::string::npos; }
};

TEST_F(Battles, AWinReportsAllThatWasGrantedOnce) {
    Enter(Floor(1));
    ASSERT_EQ(m_Game.PostCount(), 1u);
    EXPECT_TRUE(RequestHas(R"("StageIndex":"1","StageStartCnt":"0","MyLevel":"1","MonsterLevel":"1","WMTIndex":"0")"));
    m_Game.AnswerLast("startstage?1&`8`1`2,0,1,0`100`101`49`990&");
    EXPECT_EQ(Main::m_UserData->m_RaidTicketController.GetValue(), 49);

    PlayUntil(SHOWLEVELUP);
    m_Game.Play(1);
    EXPECT_TRUE(RequestHas(R"("StageStartCnt":"8")"));
    EXPECT_TRUE(RequestHas(R"("ItemDropCnt":"2,0,1,0","DropCoinCnt":"100","ExpValue":"101","isClear":"1")"));
    const size_t posts = m_Game.PostCount();
    m_Game.Play(30);
    EXPECT_EQ(m_Game.PostCount(), posts);
}

TEST_F(Battles, ALossReportsOnlyTheKills) {
    Enter(Floor(1));
    ASSERT_EQ(m_Game.PostCount(), 1u);
    m_Game.AnswerLast("startstage?1&`8`1`2,0,1,0`100`101`49`990&");
    PlayUntil(PLAYING);
    m_Battle.SetAllDie(true);
    PlayUntil(SHOWLEVELUP);
    m_Game.Play(1);
    EXPECT_TRUE(RequestHas(R"("ItemDropCnt":"0,0,0,0","DropCoinCnt":"0","ExpValue":"0","isClear":"0")"));
}

TEST(Battle, AStartThatFailsGoesBackToTheLobby) {
    for (const std::string_view reply : {"startstage?0&", "startstage?2&", "startstage?1&`8`1&", ""}) {
        SCOPED_TRACE(reply);
        Campaign campaign;
        campaign.Enter(campaign.Floor(1));
        if (!reply.empty()) campaign.m_Game.AnswerLast(reply);
        campaign.PlayUntil(NONE);
        campaign.m_Game.Play(0.2f);
        EXPECT_TRUE(campaign.m_Game.Shows("fail"));
        EXPECT_EQ(Main::m_Lobby->GetState(), LOBBYSTATE::LOBBY);
        EXPECT_TRUE(campaign.m_Battle.m_UnitList.empty());
    }
}

TEST(Battle, TheSameSeedGivesTheSameFightDrawnOrNot) {
    const auto record = [](bool draws) {
        Campaign campaign;
        BlindCanvas canvas;
        std::vector<double> trace;
        campaign.Open(campaign.Floor(9));
        campaign.PlayUntil(SHOWLEVELUP, [&] {
            if (draws) campaign.m_Game.GetScene().Draw(canvas);
            for (const Heron* unit : campaign.m_Battle.m_UnitList) {
                trace.insert(trace.end(), {unit->X(), unit->m_CharStateValue.m_CurHP});
            }
        });
        EXPECT_EQ(canvas.m_Pictures > 0, draws);
        return trace;
    };
    EXPECT_TRUE(record(true) == record(false));
}

TEST_F(Battles, TheStartersClearTheFirstAreaInHalfAMinuteToAMinuteAStage) {
    for (int floor = 0; floor < kStagesPerArea; ++floor) {
        SCOPED_TRACE(floor);
        Open(Floor(floor));
        EXPECT_NEAR(PlayUntil(SHOWLEVELUP), 45, 15);
        EXPECT_TRUE(Won());
    }
}

TEST_F(Battles, EveryModeComesToAnEnd) {
    StageStateTable loneBoss{.m_Floor = -1, .m_iMonsterLevel = 1, .m_iMGT_Index = 1000};
    for (int mode = 1; mode < kStageTypeCount; ++mode) {
        SCOPED_TRACE(mode);
        const auto type = static_cast<StageType>(mode);
        int level = 0;
        m_Room.Mode(type).m_OnNewWave = [&level] { level += 10; };
        if (type == StageType::InfinityDungeon) m_Room.Mode(type).m_MonsterLevel = [&level] { return level; };
        Open(loneBoss, type);
        PlayUntil(SHOWLEVELUP);
    }
}

class Areas : public Battles, public testing::WithParamInterface<int> {};

TEST_P(Areas, AreFoughtToAResultNormalAndElite) {
    const int errors = LoggedErrorCount();
    for (int region = 0; region < kRegionCount; ++region) {
        for (const bool isElite : {false, true}) {
            const StageStateTable& stage =
                Floor((GetParam() * kRegionCount + region) * kStagesPerArea + (isElite ? kElderStage : kBossStage));
            SCOPED_TRACE(stage.m_Floor);
            // Strong enough to meet every wave of the normal cycle.
            Recruit(1300);
            m_Room.SetEliteNormalDungeon(isElite);
            Open(stage);
            PlayUntil(SHOWLEVELUP);
            EXPECT_TRUE(Won() || !m_Battle.isAliveGroup(true));
            ASSERT_EQ(LoggedErrorCount(), errors);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EachDifficulty, Areas, testing::Range(0, kAreaCount / kRegionCount));

}  // namespace
}  // namespace crownlane
