#include <gtest/gtest.h>

#include <cstdint>

#include "base/Parse.h"
#include "battle/field/BattleManager.h"
#include "battle/stage/Stage.h"
#include "engine/scene/Time.h"
#include "frame/Main.h"
#include "net/UserData.h"
#include "server/LocalServer.h"
#include "server/battle/PartyStrength.h"
#include "server/core/Backend.h"
#include "tables/data/GameTableManager.h"
#include "tests/support/SiegeDamage.h"
#include "tools/drive/Driver.h"

namespace crownlane {
namespace {

constexpr int kClanHideoutGroup = 1000;
constexpr int kPrivateHideoutGroup = 1008;
constexpr int kThroneGroup = 1010;
constexpr int kBoardGroup = 1009;
constexpr int kWarMap = 23;
constexpr int kBronzeThrone = 0;
constexpr int kGoldenThrone = 2;
constexpr double kFewMinutes = 240;

struct Attack {
    bool m_Veteran = true;
    std::uint64_t m_Seed = 1;
    StageType m_Type = StageType::Azit;
    int m_Group = kClanHideoutGroup;
    int m_Map = 15;
    /// A war's target, fought with the skills cast on their own: a board cell, or the throne of that index. Else a
    /// boss that cannot fall, fought with the skills left alone.
    bool m_AtCell = false;
    int m_Throne = -1;
};

struct Fight {
    std::int64_t m_Damage = 0;
    std::int64_t m_BossHP = 0;
    double m_Seconds = 0;
    /// The most that the server holds the party could deal in a second.
    double m_Strength = 0;
};

std::int64_t BossHitPoints(const Attack& attack) {
    const GameTableManager& tables = *Main::m_GameTableManager;
    if (attack.m_AtCell) return tables.Find_SFB_Table(0)->m_MaxHP;
    if (attack.m_Throne >= 0) return tables.Find_SBT_Table(attack.m_Throne)->m_MaxHP;
    return 1'000'000'000'000;
}

/// A siege battle played until the party falls, or the target: what one attack deals, and how long the party lasts.
Fight FightOf(const Attack& attack) {
    Driver driver({.m_Veteran = attack.m_Veteran, .m_Seed = attack.m_Seed});
    driver.Run("login\nwait 2");
    BattleManager& battle = *Main::m_BattleManager;
    Stage& room = *Main::m_Stage;
    room.m_StageType = attack.m_Type;
    const std::int64_t bossHP = BossHitPoints(attack);
    battle.SetServerStageStartInfo({.m_ItemDropCnt = {-1, -1, -1, 0}, .m_RaidBossMaxHP = bossHP});
    battle.ResetGroupInfo();
    static StageStateTable stage;
    stage = {.m_iMonsterLevel = 250, .m_UseMapIndex = attack.m_Map, .m_iMGT_Index = attack.m_Group};
    room.OpenStage(stage);
    room.m_StageType = attack.m_Type;
    EXPECT_TRUE(driver.PlayUntil([&] { return room.GetState() == GAMEROOMSTATE::PLAYING; }, 20));
    battle.m_AutoSkill[0] = attack.m_AtCell || attack.m_Throne >= 0;
    long frames = 0;
    const auto isOver = [&] {
        ++frames;
        return room.GetState() != GAMEROOMSTATE::PLAYING;
    };
    EXPECT_TRUE(driver.PlayUntil(isOver, 1200));
    double strength = 0;
    driver.GetServer().GetBackend().Act(*ParseInt(Main::m_UserData->m_UserInfo.m_ID),
                                        [&](server::Call& call) { strength = server::PartyDamagePerSecond(call); });
    return {battle.m_ClientStageStartInfo.m_TotalAttackValue, bossHP, static_cast<double>(frames) / kFramesPerSecond,
            strength};
}

std::int64_t SiegeDamageOf(const Attack& attack) { return FightOf(attack).m_Damage; }

TEST(SiegeBalance, OneAttackOfEachPartyDealsWhatTheServersTestsPlay) {
    for (const std::uint64_t seed : {1, 2, 3, 4}) {
        SCOPED_TRACE(seed);
        const std::int64_t clan = SiegeDamageOf({.m_Seed = seed});
        EXPECT_GE(clan, kVeteranAtClanHideouts.m_Least);
        EXPECT_LE(clan, kVeteranAtClanHideouts.m_Most);
        const Attack own{.m_Seed = seed, .m_Type = StageType::PrivateAzit, .m_Group = kPrivateHideoutGroup};
        const std::int64_t damage = SiegeDamageOf(own);
        EXPECT_GE(damage, kVeteranAtPrivateHideouts.m_Least);
        EXPECT_LE(damage, kVeteranAtPrivateHideouts.m_Most);
        EXPECT_LE(SiegeDamageOf({.m_Veteran = false, .m_Seed = seed, .m_Type = own.m_Type, .m_Group = own.m_Group}),
                  kNewcomerMost);
    }
}

// A veteran who casts his skills falls to the thrones' keeper within a few minutes, well short of half the golden
// throne, so that nobody takes it alone; a new player's party falls at once.
TEST(SiegeBalance, AVeteranFallsToTheThronesKeeperWithinMinutesShortOfHalfTheGoldenThrone) {
    for (const std::uint64_t seed : {1, 2, 3, 4}) {
        SCOPED_TRACE(seed);
        Attack attack{.m_Seed = seed,
                      .m_Type = StageType::ServerBattle,
                      .m_Group = kThroneGroup,
                      .m_Map = kWarMap,
                      .m_Throne = kGoldenThrone};
        const Fight veteran = FightOf(attack);
        EXPECT_LT(veteran.m_Damage, veteran.m_BossHP / 2);
        EXPECT_GE(veteran.m_Damage, kVeteranAtThrones.m_Least);
        EXPECT_LE(veteran.m_Damage, kVeteranAtThrones.m_Most);
        EXPECT_LE(veteran.m_Seconds, kFewMinutes);
        attack.m_Veteran = false;
        attack.m_Throne = kBronzeThrone;
        EXPECT_LE(SiegeDamageOf(attack), kNewcomerAtWarsMost);
    }
}

// A veteran's party outlasts the board's boss: a cell falls to him in one attack, two at most.
TEST(SiegeBalance, AVeteranTakesABoardCellWithinTwoAttacksAndANewPlayerTakesNothing) {
    for (const std::uint64_t seed : {1, 2, 3, 4}) {
        SCOPED_TRACE(seed);
        Attack attack{.m_Seed = seed,
                      .m_Type = StageType::Server5WinBattle,
                      .m_Group = kBoardGroup,
                      .m_Map = kWarMap,
                      .m_AtCell = true};
        const std::int64_t veteran = SiegeDamageOf(attack);
        EXPECT_GE(veteran, kVeteranAtBoard.m_Least);
        attack.m_Veteran = false;
        EXPECT_LE(SiegeDamageOf(attack), kNewcomerAtWarsMost);
    }
}

// The server takes no more of a shared boss's fight than twice what the party could deal in the seconds it lasts: a
// real fight, skills cast or not, deals less than a tenth of it.
TEST(SiegeBalance, ARealFightDealsFarLessThanTheServerBoundsItsReportsBy) {
    const Attack attacks[] = {
        {},
        {.m_Type = StageType::PrivateAzit, .m_Group = kPrivateHideoutGroup},
        {.m_Type = StageType::Server5WinBattle, .m_Group = kBoardGroup, .m_Map = kWarMap, .m_AtCell = true},
        {.m_Type = StageType::ServerBattle, .m_Group = kThroneGroup, .m_Map = kWarMap, .m_Throne = kBronzeThrone},
        {.m_Veteran = false, .m_Type = StageType::PrivateAzit, .m_Group = kPrivateHideoutGroup},
    };
    for (const Attack& attack : attacks) {
        SCOPED_TRACE(static_cast<int>(attack.m_Type));
        const Fight fight = FightOf(attack);
        EXPECT_GT(fight.m_Damage, 0);
        EXPECT_LT(static_cast<double>(fight.m_Damage), 2 * fight.m_Strength * fight.m_Seconds / 10);
    }
}

}  // namespace
}  // namespace crownlane
