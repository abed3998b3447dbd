/*
 * Plays one whole boss fight through the driver against the local server, with one report lost and
 * another delayed, then checks that the damage adds up. The client's side comes from the requests
 * that the wiretap recorded, the server's from a call on its backend. The account's tally has to
 * match the client's claim, and the boss's remaining hit points have to match the tally plus the
 * seeded drain.
 */
#include <gtest/gtest.h>

#include "base/Parse.h"
#include "battle/field/BattleManager.h"
#include "frame/Main.h"
#include "net/UserData.h"
#include "server/LocalServer.h"
#include "server/core/Backend.h"
#include "server/modes/WorldBoss.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Wiretap.h"

namespace crownlane {
namespace {

/// Into the next period from the mode hub, and a fight of 40 s in which one report is lost and a later one is late.
constexpr std::string_view kFight = R"(login
wait 2
tap 6113
tap 15324
until 16298
wait 1.5
skip 3600
tap 16253
wait 1
tap 16257
until 14500
tap 14580
tap 14525
tap 1301
until 8500
tap 8548
wait 10
lose reportreduceworldbosshp
wait 2
delay reportreduceworldbosshp 4
wait 6
gone 8900
until 16350 60)";

TEST(WorldBossFight, TheSharedBossLosesExactlyTheFightsDamageAndFallsFasterThanIt) {
    Driver driver({.m_Veteran = true});
    driver.Run(kFight);
    // The damage that the end claims, all of the fight's, whatever became of its reports.
    std::int64_t own = 0;
    // If several end requests match, the last one counts. If none does, `own` stays 0 and the
    // assertion below stops the test.
    for (const std::string& request : driver.GetWiretap().TakeRequests()) {
        if (request.find(R"("select":"endworldboss")") == std::string::npos) continue;
        constexpr std::string_view kKey = R"("AttackPoint":")";
        // Points just past the opening quote of the value, so `"AttackPoint":"1234"` yields 1234.
        const size_t at = request.find(kKey) + kKey.size();
        own = ParseLong(request.substr(at, request.find('"', at) - at)).value_or(0);
    }
    ASSERT_GT(own, 0);

    std::int64_t atStart = 0;
    std::int64_t tally = 0;
    std::int64_t left = 0;
    std::int64_t leftByOthers = 0;
    // The figures are taken within one call and at one `call.now`, since the seeded drain depends
    // on the time.
    driver.GetServer().GetBackend().Act(*ParseInt(Main::m_UserData->m_UserInfo.m_ID), [&](server::Call& call) {
        const server::WorldBossPeriod period = server::LatestPeriod(call, {});
        atStart = call.account.m_BossFight.m_Cap;
        tally = call.account.m_WorldBoss.m_Damage;
        left = server::HitPointsLeft(call, period, call.now);
        leftByOthers = period.m_Boss->m_MaxHP - server::SeededDrain(call, period, call.now);
        EXPECT_FALSE(call.account.m_BossFight.m_Running) << "the end is in";
    });
    // The claim is capped by the hit points at the start: a claim of 500 against 300 has to tally
    // 300.
    EXPECT_EQ(tally, std::min(own, atStart)) << "a lost reply's report counts once, and the end adds the rest";
    EXPECT_EQ(left, std::max<std::int64_t>(0, leftByOthers - tally)) << "no more and no less came off";
    EXPECT_GT(atStart - left, tally) << "the seeded players' blows make the bar fall faster than one's own";
}

}  // namespace
}  // namespace crownlane
