/*
 * Measures the damage of one siege attack by playing real battles and holds it against the bounds
 * in SiegeDamage.h. SiegeDamageOf logs in and then sets up the stage by hand instead of going
 * through the siege windows. Several seeds are played, because each must land within the bounds by
 * itself and not just on average.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "battle/field/BattleManager.h"
#include "battle/stage/Stage.h"
#include "frame/Main.h"
#include "tables/data/GameTableManager.h"
#include "tests/support/SiegeDamage.h"
#include "tools/drive/Driver.h"

namespace crownlane {
namespace {

constexpr int kClanHideoutGroup = 1000;
constexpr int kPrivateHideoutGroup = 1008;

/// A siege battle against a boss that cannot fall, played until the party falls: the damage of one attack.
std::int64_t SiegeDamageOf(bool veteran, std::uint64_t seed, StageType type, int group, int map = 15) {
    Driver driver({.m_Veteran = veteran, .m_Seed = seed});
    driver.Run("login\nwait 2");
    BattleManager& battle = *Main::m_BattleManager;
    Stage& room = *Main::m_Stage;
    room.m_StageType = type;
    // With a trillion hit points the boss outlasts the party, so the total measures what the party
    // can deal before it falls.
    battle.SetServerStageStartInfo({.m_ItemDropCnt = {-1, -1, -1, 0}, .m_RaidBossMaxHP = 1'000'000'000'000});
    battle.ResetGroupInfo();
    // Static, so the row that OpenStage receives still exists after this function returns. Each
    // call assigns it anew, which resets the fields not named here.
    static StageStateTable stage;
    stage = {.m_iMonsterLevel = 250, .m_UseMapIndex = map, .m_iMGT_Index = group};
    room.OpenStage(stage);
    // Written again after OpenStage, so the battle runs with this type whatever opening the stage
    // leaves there.
    room.m_StageType = type;
    EXPECT_TRUE(driver.PlayUntil([&] { return room.GetState() == GAMEROOMSTATE::PLAYING; }, 20));
    // Leaving PLAYING marks the party's fall. If 600 seconds are not enough, the check fails but
    // the damage dealt so far is still returned.
    EXPECT_TRUE(driver.PlayUntil([&] { return room.GetState() != GAMEROOMSTATE::PLAYING; }, 600));
    return battle.m_ClientStageStartInfo.m_TotalAttackValue;
}

TEST(SiegeBalance, OneAttackOfEachPartyDealsWhatTheServersTestsPlay) {
    for (const std::uint64_t seed : {1, 2, 3, 4}) {
        SCOPED_TRACE(seed);
        const std::int64_t clan = SiegeDamageOf(true, seed, StageType::Azit, kClanHideoutGroup);
        EXPECT_GE(clan, kVeteranAtClanHideouts.m_Least);
        EXPECT_LE(clan, kVeteranAtClanHideouts.m_Most);
        const std::int64_t own = SiegeDamageOf(true, seed, StageType::PrivateAzit, kPrivateHideoutGroup);
        EXPECT_GE(own, kVeteranAtPrivateHideouts.m_Least);
        EXPECT_LE(own, kVeteranAtPrivateHideouts.m_Most);
        // The newcomer's party has an upper bound and no lower one.
        EXPECT_LE(SiegeDamageOf(false, seed, StageType::PrivateAzit, kPrivateHideoutGroup), kNewcomerMost);
    }
}

TEST(SiegeBalance, OneAttackInTheWarsBetweenTheWorldsDealsWhatTheServersTestsPlay) {
    constexpr int kWarMap = 23;
    for (const std::uint64_t seed : {1, 2, 3, 4}) {
        SCOPED_TRACE(seed);
        // Both wars share one pair of bounds and one map, and differ in stage type and monster
        // group.
        for (const auto& [type, group] :
             {std::pair(StageType::ServerBattle, 1010), std::pair(StageType::Server5WinBattle, 1009)}) {
            const std::int64_t damage = SiegeDamageOf(true, seed, type, group, kWarMap);
            EXPECT_GE(damage, kVeteranAtWars.m_Least);
            EXPECT_LE(damage, kVeteranAtWars.m_Most);
        }
    }
}

}  // namespace
}  // namespace crownlane
