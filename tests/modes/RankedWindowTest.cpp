/*
 * Tests the windows of the ranked modes by giving the driver canned replies for named commands and
 * reading the widgets afterwards. A ranking reply starts with a row for the player's own standing,
 * and the rows of the list follow it. Each window keeps its own record, limits how often its list
 * is refreshed, and stays open when a start is refused.
 */
#include <gtest/gtest.h>

#include "battle/stage/Stage.h"
#include "frame/Main.h"
#include "modes/ranked/DPSBattleWindow.h"
#include "modes/ranked/InfinityDungeonWindow.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Wiretap.h"

namespace crownlane {
namespace {

constexpr const char* kOpenInfinity = "tap 6113\ntap 15314\nwait 1";

int Sent(Driver& driver, std::string_view command) {
    // Taking the requests also empties the wiretap, so a call counts what was sent since the
    // previous one. An empty command matches every request and serves to discard the earlier ones.
    const std::vector<std::string> requests = driver.GetWiretap().TakeRequests();
    return static_cast<int>(std::ranges::count_if(
        requests, [command](const std::string& request) { return request.find(command) != std::string::npos; }));
}

TEST(RankedWindow, ShowsTheOwnStandingAndTheListThatTheReplyGives) {
    Driver driver({.m_Veteran = true});
    // A reply with its first row only: no list, and no share of a total of none.
    driver.Run("login\nreply infinitydungeonranking infinitydungeonranking?1&3`12345`17`0&\n" +
               std::string(kOpenInfinity));
    // Rank 17 would need a share, and a total of 0 allows none, so the label is a dash.
    driver.Run("expect 8354 3\nexpect 8355 -\nexpect 8356 12,345\nuntil 8350/Empty\ngone 8398");

    driver.Run(
        "reply infinitydungeonranking infinitydungeonranking?1&1`5`20`1000&11`Ann`900&x`Bo`&13`Cy`7&\n"
        "tap 8358\ntap 15314\nwait 1");
    // Rank 20 of 1000 is 2 percent, shown as 2 + 1 = 3.
    driver.Run("expect 8355 #20 (top 3%, high tier)\nexpect 8352/1/Name Ann\nexpect 8352/1/row/Reward 900");
    // The malformed row "x" is not drawn but keeps its rank: Cy stands in the second row with rank
    // 3 and the reward of rank 3.
    driver.Run("expect 8352/2/Name Cy\nexpect 8352/2/stack/Rank 3\nexpect 8352/2/row/Reward 500\ngone 8350/Empty");
    driver.Shown("8352/1/stack/Medal");
    driver.Shown("8352/2/stack/Medal");
}

TEST(RankedWindow, TheTwoTrialsKeepTheirOwnRecords) {
    Driver driver({.m_Veteran = true});
    driver.Run("login\nreply maxdpsbattleranking maxdpsbattleranking?1&2`700`5`40&\ntap 6113\ntap 15322\nwait 1");
    driver.Run("reply avgdpsbattleranking avgdpsbattleranking?1&4`90`30`40&\ntap 15658\ntap 15323\nwait 1");
    // The second request for the first trial gets no answer, so the figures expected below must
    // come from the record kept since the first opening.
    driver.Run("expect 15954 4\nexpect 15956 90\nlose maxdpsbattleranking\ntap 15958\ntap 15322\nwait 1");
    driver.Run("expect 15654 2\nexpect 15656 700\nexpect 15655 #5");
    EXPECT_EQ(Main::m_AvgDPSBattleWindow->m_AvgDPSBattleBossData.m_AttackPoint, 90);
}

TEST(RankedWindow, TheListIsRefreshedAtMostEveryTwoSeconds) {
    Driver driver({.m_Veteran = true});
    driver.Run("login\n" + std::string(kOpenInfinity));
    Sent(driver, "");
    RankedWindow& window = *Main::m_InfinityDungeonWindow;
    // With 0.1 seconds played after each press, the presses fall at 0, 1.7, 2.2 and 2.8 seconds.
    // The one at 1.7 is too early and does not restart the two seconds, or the one at 2.2 would be
    // refused too. The request made on opening the window does not hold back the first press.
    for (const auto& [wait, sent] : {std::pair{"0", 1}, {"1.6", 0}, {"0.4", 1}, {"0.5", 0}}) {
        driver.Run(std::string("wait ") + wait);
        window.ClickListReflash();
        driver.Run("wait 0.1");
        EXPECT_EQ(Sent(driver, "infinitydungeonranking"), sent) << wait;
    }
}

TEST(RankedWindow, OnlyASuccessfulStartOpensTheBattle) {
    Driver driver({.m_Veteran = true});
    driver.Run("login\n" + std::string(kOpenInfinity) + "\ntap 8357\nuntil 14500\ntap 14580");
    // Any result but success has to leave the stage at NONE; 2 is tried first, then 0 from the
    // deck window, which is back by then.
    driver.Run("reply startinfinitydungeon startinfinitydungeon?2&\ntap 14525\ntap 1301\nwait 1");
    EXPECT_EQ(Main::m_Stage->GetState(), GAMEROOMSTATE::NONE);
    driver.Run("until 14500\ntap 14525\nreply startinfinitydungeon startinfinitydungeon?0&\ntap 1301\nwait 0.5");
    EXPECT_EQ(Main::m_Stage->GetState(), GAMEROOMSTATE::NONE);
    driver.Shown("14500");
    EXPECT_TRUE(Main::m_InfinityDungeonWindow->m_isVisible) << "the window stays for another try";
}

TEST(RankedWindow, TheAverageOfNoSampleIsZero) {
    // The quotient is cut to a whole number, 1000 / 3 giving 333, and one too large for 64 bits
    // stops at the greatest signed value.
    const std::tuple<double, int, std::string> cases[] = {
        {0, 0, "0"}, {5000, 0, "0"}, {1000, 3, "333"}, {1e30, 1, "9223372036854775807"}};
    for (const auto& [summed, samples, text] : cases) EXPECT_EQ(AverageDPSText(summed, samples), text) << summed;
}

}  // namespace
}  // namespace crownlane
