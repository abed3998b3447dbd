/*
 * Runs campaign battles from the start request to the result and checks the messages sent, the way
 * back from a failed start, repeatability, and that stages and modes come to an end. Tests that
 * Enter a stage answer its request by hand; those that Open one go straight into the fight.
 * PlayUntil then advances the game to a given room state.
 */
#include "base/Log.h"
#include "battle/unit/Heron.h"
#include "engine/ports/Canvas.h"
#include "lobby/Lobby.h"
#include "tests/battle/Campaign.h"

namespace crownlane {
namespace {

using enum GAMEROOMSTATE;

// Lets a scene be drawn without a screen. It only counts pictures, which is enough to prove that
// drawing took place.
struct BlindCanvas final : Canvas {
    void Clear(Color) override {}
    void SetClip(const std::optional<Rect>&) override {}
    void FillRect(const Rect&, const Affine&, Color) override {}
    void DrawPicture(const PictureDraw&) override { ++m_Pictures; }
    void DrawText(const TextBlock&, Vec2, const Affine&, Color) override {}
    void BeginBlur() override {}
    void Blur() override {}
    bool RepeatBlur() override { return false; }
    bool IsCatchingUp() const override { return false; }

    int m_Pictures = 0;
};

class Battles : public testing::Test, protected Campaign {
protected:
    // Looks only at the latest request, and for one unbroken piece of text, so the keys must be
    // given in the order they are sent.
    bool RequestHas(std::string_view keys) const { return m_Game.LastRequest().find(keys) != std::string::npos; }
};

TEST_F(Battles, AWinReportsAllThatWasGrantedOnce) {
    Enter(Floor(1));
    ASSERT_EQ(m_Game.PostCount(), 1u);
    EXPECT_TRUE(RequestHas(R"("StageIndex":"1","StageStartCnt":"0","MyLevel":"1","MonsterLevel":"1","WMTIndex":"0")"));
    // The grant comes back in the report: 8 as the start count, 2,0,1,0 as drops, 100 coins and
    // 101 experience. The 49 becomes the ticket count at once.
    m_Game.AnswerLast("startstage?1&`8`1`2,0,1,0`100`101`49`990&");
    EXPECT_EQ(Main::m_UserData->m_RaidTicketController.GetValue(), 49);

    PlayUntil(SHOWLEVELUP);
    m_Game.Play(1);
    EXPECT_TRUE(RequestHas(R"("StageStartCnt":"8")"));
    EXPECT_TRUE(RequestHas(R"("ItemDropCnt":"2,0,1,0","DropCoinCnt":"100","ExpValue":"101","isClear":"1")"));
    const size_t posts = m_Game.PostCount();
    // The report stays unanswered for 30 seconds and still must not be sent again.
    m_Game.Play(30);
    EXPECT_EQ(m_Game.PostCount(), posts);
}

TEST_F(Battles, ALossReportsOnlyTheKills) {
    Enter(Floor(1));
    ASSERT_EQ(m_Game.PostCount(), 1u);
    m_Game.AnswerLast("startstage?1&`8`1`2,0,1,0`100`101`49`990&");
    PlayUntil(PLAYING);
    // Wipes out the player's side. The grant was the same as for a win, yet drops, coins and
    // experience must be reported as zero.
    m_Battle.SetAllDie(true);
    PlayUntil(SHOWLEVELUP);
    m_Game.Play(1);
    EXPECT_TRUE(RequestHas(R"("ItemDropCnt":"0,0,0,0","DropCoinCnt":"0","ExpValue":"0","isClear":"0")"));
}

TEST(Battle, AStartThatFailsGoesBackToTheLobby) {
    // Two failure codes, a success with too few fields, and no answer at all, where the game has
    // to give up by itself.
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
        // Without this, two runs that both drew nothing would agree and prove nothing.
        EXPECT_EQ(canvas.m_Pictures > 0, draws);
        return trace;
    };
    // Positions and health are compared exactly, frame by frame, so even the smallest drift fails.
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
        // Both functions hold level by reference, so the battle has to end within this turn of the
        // loop. In the infinity dungeon the level feeds back into the monsters, ten higher each
        // wave, until the party falls; otherwise the waves would never run out.
        m_Room.Mode(type).m_OnNewWave = [&level] { level += 10; };
        if (type == StageType::InfinityDungeon) m_Room.Mode(type).m_MonsterLevel = [&level] { return level; };
        Open(loneBoss, type);
        PlayUntil(SHOWLEVELUP);
    }
}

class Areas : public Battles, public testing::WithParamInterface<int> {};

TEST_P(Areas, AreFoughtToAResultNormalAndElite) {
    // Errors logged earlier are left out; only new ones fail the test.
    const int errors = LoggedErrorCount();
    for (int region = 0; region < kRegionCount; ++region) {
        for (const bool isElite : {false, true}) {
            // The parameter is the difficulty. Each one spans kRegionCount areas, so parameter 1
            // with region 0 is area kRegionCount, and its stages start at that number times
            // kStagesPerArea.
            const StageStateTable& stage =
                Floor((GetParam() * kRegionCount + region) * kStagesPerArea + (isElite ? kElderStage : kBossStage));
            SCOPED_TRACE(stage.m_Floor);
            // Strong enough to meet every wave of the normal cycle.
            Recruit(1300);
            m_Room.SetEliteNormalDungeon(isElite);
            Open(stage);
            PlayUntil(SHOWLEVELUP);
            // Losing is allowed, but only with the whole party down; a fight that ends without a
            // win while heroes still stand fails.
            EXPECT_TRUE(Won() || !m_Battle.isAliveGroup(true));
            ASSERT_EQ(LoggedErrorCount(), errors);
        }
    }
}

// The end of the range is left out, so the last difficulty is one below the quotient.
INSTANTIATE_TEST_SUITE_P(EachDifficulty, Areas, testing::Range(0, kAreaCount / kRegionCount));

}  // namespace
}  // namespace crownlane
