/*
 * Checks the stages whose waves or endings follow rules of their own: the endless infinity
 * dungeon, the tower and the timed boss fights. The first test asks the wave functions directly;
 * the others run whole battles and watch the unit list frame by frame. Arrivals records who enters
 * and in what order, and LivingMinions counts one kind of enemy.
 */
#include <set>

#include "battle/stage/Waves.h"
#include "battle/unit/Heron.h"
#include "modes/ranked/InfinityDungeonWindow.h"
#include "tests/battle/Campaign.h"

namespace crownlane {
namespace {

using enum GAMEROOMSTATE;

// The character index by which the tests tell the infinity dungeon's minions from its bosses.
constexpr int kMinion = 128;

class SpecialWaves : public testing::Test, protected Campaign {
protected:
    /// The enemies that came onto the field, in order.
    std::vector<int> Arrivals(GAMEROOMSTATE until) {
        std::vector<int> arrivals;
        std::set<const Heron*> seen;
        PlayUntil(until, [&] {
            for (const Heron* unit : m_Battle.m_UnitList) {
                const bool alive = !unit->m_isAlly && unit->IsLivingFighter();
                if (alive && seen.insert(unit).second) arrivals.push_back(unit->m_pCharInvenData->m_CharIndex);
                // A unit that is no longer alive is forgotten, so if the same object comes back to
                // life it counts as a new arrival.
                if (!alive) seen.erase(unit);
            }
        });
        return arrivals;
    }

    int LivingMinions() const {
        return static_cast<int>(std::ranges::count_if(m_Battle.m_UnitList, [](const Heron* unit) {
            return !unit->m_isAlly && unit->IsLivingFighter() && unit->m_pCharInvenData->m_CharIndex == kMinion;
        }));
    }

    const StageStateTable m_Infinity{.m_Floor = -1, .m_iMonsterLevel = 90, .m_UseMapIndex = 101, .m_iMGT_Index = 999};
};

TEST(Waves, InfinityBossesTakeTurnsAndTowerWavesFollowTheFrontLine) {
    // Index n holds the boss of wave n + 1. After 154 comes 174, and after 178 at index 18 the
    // round of nineteen starts over with 141.
    std::vector<int> bosses{kFirstInfinityBoss};
    while (bosses.size() < 20) bosses.push_back(NextInfinityBoss(bosses.back()));
    EXPECT_EQ(bosses[13], 154);
    EXPECT_EQ(bosses[14], 174) << "the 15th wave";
    EXPECT_EQ(bosses[18], 178);
    EXPECT_EQ(bosses[19], 141) << "the 20th wave";

    // A new wave begins every 1900 units, with the border itself in the new one: 3799 is still
    // wave 1, 3800 is wave 2, and 19000 is wave 10.
    const std::pair<float, int> lines[] = {{0, 0}, {1899, 0}, {1900, 1}, {3799, 1}, {3800, 2}, {19'000, 10}};
    for (const auto& [frontLine, wave] : lines) EXPECT_EQ(LongLaneWave(frontLine), wave) << frontLine;
}

TEST_F(SpecialWaves, InfinityWavesComeOneAfterAnotherEachALevelHigher) {
    Recruit(1300);
    // A reference, because the running battle raises this level and the loop below notices each
    // wave by the change.
    int& level = Main::m_InfinityDungeonWindow->m_InfinityDungeonBossData.m_iLastKillBossLevel;
    level = 120;
    Open(m_Infinity, StageType::InfinityDungeon);
    PlayUntil(PLAYING);
    std::vector<int> bosses;
    // The limit of 600 seconds ends the loop if the waves stall; the count of 21 then fails.
    for (int frame = 0; bosses.size() < 21 && frame < 600 * kFramesPerSecond; ++frame) {
        const int before = level;
        // The party stands however hard the waves hit.
        for (Heron* unit : m_Battle.m_UnitList) {
            if (unit->m_isAlly && unit->IsLivingFighter()) unit->m_CharStateValue.m_CurHP = 1e12;
        }
        m_Game.Play(kFrameSeconds);
        if (level == before) continue;
        const auto boss = std::ranges::find_if(m_Battle.m_UnitList, [](const Heron* unit) {
            return !unit->m_isAlly && unit->IsLivingFighter() && unit->m_pCharInvenData->m_CharIndex != kMinion;
        });
        // A wave without a living boss is entered as -1, which keeps the later indexes in step.
        bosses.push_back(boss == m_Battle.m_UnitList.end() ? -1 : (*boss)->m_pCharInvenData->m_CharIndex);
    }
    ASSERT_EQ(bosses.size(), 21u);
    EXPECT_EQ(bosses[0], 141);
    EXPECT_EQ(bosses[14], 174);
    EXPECT_EQ(bosses[19], 141);
    // One level for each of the 21 waves: 120 + 21.
    EXPECT_EQ(level, 141);
    EXPECT_EQ(m_Room.GetState(), PLAYING) << "the waves never run out";
}

TEST_F(SpecialWaves, AnInfinityWaveThatIsStillComingStopsWhenTheBattleIsOver) {
    Main::m_InfinityDungeonWindow->m_InfinityDungeonBossData.m_iLastKillBossLevel = 120;
    Open(m_Infinity, StageType::InfinityDungeon);
    PlayUntil(PLAYING);
    // Stops at the first minion, while the rest of the wave is still due.
    for (int frame = 0; LivingMinions() == 0 && frame < 100; ++frame) m_Game.Play(kFrameSeconds);
    m_Room.SetState(GAMEOVER);
    m_Game.Play(5);
    // Still just the one after five more seconds: nobody followed once the battle was over.
    EXPECT_EQ(LivingMinions(), 1);
}

TEST_F(SpecialWaves, TheTowerSendsItsWavesInTurnAndEndsAfterTheLastOrAtAnEmptyOne) {
    Recruit(1300);
    m_Tables.m_MGT.Append(90'001, {.m_iIndex = 90'001,
                                   .m_MonsterLines = {{false, {180, 181}}, {false, {182}}, {true, {141}}},
                                   .m_ActiveLineCnt = 3});
    // The empty first line ends the climb, so the boss in the second never comes.
    m_Tables.m_MGT.Append(90'002, {.m_iIndex = 90'002, .m_MonsterLines = {{false, {}}, {true, {141}}}});
    // 9999 does not arrive, yet 181 behind it still does.
    m_Tables.m_MGT.Append(90'003, {.m_iIndex = 90'003, .m_MonsterLines = {{false, {180, 9999, 181}}}});
    struct Case {
        int m_Group;
        std::vector<int> m_Arrivals;
        double m_MostSeconds;
    } const cases[] = {{90'001, {180, 181, 182, 141}, 120}, {90'002, {}, 3}, {90'003, {180, 181}, 60}};
    for (const Case& climb : cases) {
        SCOPED_TRACE(climb.m_Group);
        Open({.m_Floor = -1, .m_iMonsterLevel = 5, .m_UseMapIndex = 3, .m_iMGT_Index = climb.m_Group},
             StageType::TestTower);
        PlayUntil(PLAYING);
        // Taken once the fight is running, so the intro does not count against the limit.
        const double started = m_Game.GetScene().GetTime().m_Now;
        EXPECT_EQ(Arrivals(STAGECLEAR), climb.m_Arrivals);
        EXPECT_LT(m_Game.GetScene().GetTime().m_Now - started, climb.m_MostSeconds);
        // Lets the battle finish before the next one opens.
        PlayUntil(SHOWLEVELUP);
    }
}

TEST_F(SpecialWaves, TimeAttacksEndWhenTheirTimeRunsOut) {
    Recruit(100);
    const std::pair<StageType, double> cases[] = {
        {StageType::MaxDPSBattle, 30}, {StageType::AvgDPSBattle, 30}, {StageType::WorldBoss, 40}};
    for (const auto& [type, seconds] : cases) {
        SCOPED_TRACE(static_cast<int>(type));
        Open({.m_Floor = -1, .m_iMonsterLevel = 10, .m_UseMapIndex = 239, .m_iMGT_Index = 1020}, type);
        // Far more health than the party can take off in time, so only the clock can end the
        // fight.
        m_Battle.m_ClientStageStartInfo.m_RaidBossMaxHP = 10'000'000'000'000;
        PlayUntil(PLAYING);
        // PlayUntil returns the seconds it played, here counted from the start of PLAYING.
        EXPECT_NEAR(PlayUntil(SHOWLEVELUP), seconds, 0.1);
        EXPECT_EQ(m_Room.m_fLeftTimeAttack, 0);
        EXPECT_FALSE(Won());
    }
}

}  // namespace
}  // namespace crownlane
