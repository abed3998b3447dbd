/*
 * Follows an attack on a clan hideout from the detail window through the battle to the result
 * window. The tests either hand replies to the detail's RES_ methods or play the whole way with
 * driver scripts, then compare the start count, the gold, the boss's hit points and the windows
 * left open. Battle figures pass through BattleManager's start info, which the result falls back
 * on when no boss is recorded. The request log, collected in a string stream, shows what was sent
 * and what was held back.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "battle/field/BattleManager.h"
#include "battle/stage/Stage.h"
#include "battle/unit/Heron.h"
#include "engine/widgets/Label.h"
#include "frame/Main.h"
#include "net/ClanData.h"
#include "net/UserData.h"
#include "protocol/ReplyPacket.h"
#include "tables/data/GameTableManager.h"
#include "tools/drive/Driver.h"
#include "wars/siege/AzitInfoWindow.h"
#include "wars/siege/AzitMapWindow.h"
#include "wars/siege/AzitMember.h"
#include "wars/siege/AzitResultWindow.h"

namespace crownlane {
namespace {

/// The veteran with a hideout's detail open, past the map's first talk; no battle has been fought yet, so no boss is
/// recorded.
AzitInfoWindow& OpenHideout(Driver& driver, int index) {
    driver.Run("login\nwait 2");
    Main::m_AzitMapWindow->OpenWindow();
    driver.Run("wait 1\ntalk");
    AzitInfoWindow& detail = *Main::m_AzitInfoWindow;
    // The record is dereferenced unchecked, so the index must be one the hideout table holds.
    detail.OpenWindow(*Main::m_GameTableManager->Find_AZT_Table(index));
    driver.Run("wait 1");
    return detail;
}

TEST(AzitInfoWindow, AnAcceptedStartOpensTheBattleOnTheServersBossAndARefusedOneKeepsTheDetail) {
    Driver driver({.m_Veteran = true});
    AzitInfoWindow& detail = OpenHideout(driver, 0);
    UserInfo& me = Main::m_UserData->m_UserInfo;
    const struct {
        const char* m_Code;
        const char* m_Text;
    } refusals[] = {{"2", "@170"}, {"3", "@171"}, {"4", "@172"}, {"5", "@173"}, {"6", "@125"}, {"7", "@174"}};
    // A refusal must leave the start count as it was; it is read anew in every round, so a change
    // in one round cannot hide in the next.
    for (const auto& refusal : refusals) {
        const int starts = me.m_StageStartCnt;
        detail.RES_startazit(*ReplyPacket::Parse(std::string("startazit?") + refusal.m_Code + "&"));
        driver.Run(std::string("expect 7301 ") + refusal.m_Text);
        EXPECT_TRUE(detail.m_isVisible) << refusal.m_Code;
        EXPECT_EQ(me.m_StageStartCnt, starts) << refusal.m_Code;
        driver.Run("wait 3");
    }

    // The server's figures are taken over outright: 77 replaces the start count instead of adding
    // to it, 12345 becomes the gold, and 900000 the boss's maximum that the battle will use.
    detail.RES_startazit(*ReplyPacket::Parse("startazit?1&`77`12345`900000&"));
    EXPECT_EQ(me.m_StageStartCnt, 77);
    EXPECT_EQ(Main::m_UserData->m_GoldController.GetValue(), 12345);
    EXPECT_EQ(Main::m_BattleManager->m_ClientStageStartInfo.m_RaidBossMaxHP, 900000);
    EXPECT_EQ(Main::m_Stage->m_StageType, StageType::Azit);
    EXPECT_FALSE(detail.m_isVisible);
    EXPECT_FALSE(Main::m_AzitMapWindow->m_isVisible);
}

TEST(AzitInfoWindow, TheAttackGateWantsAClanAndTheAttackPriceBeforeItAsks) {
    std::ostringstream requests;
    Driver driver({.m_Veteran = true, .m_Output = &requests});
    AzitInfoWindow& detail = OpenHideout(driver, 0);
    driver.Run("tap 6414\nuntil 14500\ntap 14580\nrequests");
    // The second case sets the gold to one less than the price, which would be -1 if the price
    // were 0.
    ASSERT_GT(detail.m_iAttackPrice, 0);
    UserInfo& me = Main::m_UserData->m_UserInfo;
    // Kept aside because the first case overwrites the clan index and the later two need the real
    // one back.
    const int clan = me.m_MyClanIndex;
    const struct {
        int m_Clan;
        std::int64_t m_Gold;
        const char* m_Text;
        bool m_Asks;
    } cases[] = {{kNoClan, detail.m_iAttackPrice, "@169", false},
                 {clan, detail.m_iAttackPrice - 1, "@125", false},
                 // Between battles the server refuses.
                 {clan, detail.m_iAttackPrice, "@170", true}};
    for (const auto& c : cases) {
        requests.str("");
        me.m_MyClanIndex = c.m_Clan;
        Main::m_UserData->m_GoldController.SetValue(c.m_Gold);
        driver.Run(std::string("tap 14525\nexpect 7301 ") + c.m_Text + "\nrequests\nwait 3");
        EXPECT_EQ(requests.str().find("startazit") != std::string::npos, c.m_Asks) << c.m_Text;
    }
}

TEST(AzitInfoWindow, ARefusedEndCountsTheStartAndALostBattleShowsTheBossWholeAtTheStartsMaximum) {
    Driver driver({.m_Veteran = true});
    AzitInfoWindow& detail = OpenHideout(driver, 0);
    UserInfo& me = Main::m_UserData->m_UserInfo;
    BattleManager& battle = *Main::m_BattleManager;
    // With no boss recorded, 9000 serves as both the hit points left and the maximum, and 250 as
    // the attack points of the local result.
    battle.SetServerStageStartInfo({.m_RaidBossMaxHP = 9000});
    battle.m_ClientStageStartInfo.m_TotalAttackValue = 250;
    ASSERT_EQ(battle.m_AzitBattleBoss, nullptr);
    AzitResultWindow& result = *Main::m_AzitResultWindow;
    const struct {
        const char* m_Code;
        int m_Counted;
    } cases[] = {{"0", 1}, {"2", 1}, {"3", 1}, {"4", 1}, {"5", 1}, {"9", 0}};
    for (const auto& c : cases) {
        const int starts = me.m_StageStartCnt;
        detail.RES_endazit(*ReplyPacket::Parse(std::string("endazit?") + c.m_Code + "&"));
        EXPECT_EQ(me.m_StageStartCnt, starts + c.m_Counted) << c.m_Code;
        EXPECT_TRUE(result.m_isVisible) << c.m_Code;
        EXPECT_EQ(detail.m_AzitResultInfo.iLeftHP, 9000) << c.m_Code;
        EXPECT_EQ(detail.m_AzitResultInfo.iMaxHP, 9000) << c.m_Code;
        EXPECT_EQ(detail.m_AzitResultInfo.iIsMyConqure, 0) << c.m_Code;
        EXPECT_EQ(detail.m_AzitResultInfo.iAttackPoint, 250) << c.m_Code;
        // Closed each time so that the visibility check of the next round proves that its own
        // reply opened the window.
        result.CloseWindow();
    }

    // The server's figures, hit points left cut to a whole number.
    detail.RES_endazit(*ReplyPacket::Parse("endazit?1&`41`1234.75`5000`0`0`250&"));
    EXPECT_EQ(me.m_StageStartCnt, 41);
    EXPECT_EQ(detail.m_AzitResultInfo.iLeftHP, 1234);
    // The boss lost 3,766 of 5,000, which is 75%, and the 250 points are 5% of the maximum.
    driver.Run("expect 6522 1,234 / 5,000\nexpect 6521 75%\nexpect 6502 5\nexpect 6503 250");

    // Back to the lobby, with the map and the same hideout again.
    driver.Run("tap 6511\nuntil 6403\nuntil 9520");
    EXPECT_EQ(detail.CurrentTargetIndex(), 0);
}

TEST(AzitInfoWindow, TheTestAttackFightsTheHideoutsPracticeBossSendsNothingAndLeavesByThePauseWindow) {
    // Index 0 and index 6 have a practice boss; an index past the end or below zero gives 0
    // instead of failing.
    EXPECT_EQ(TestBossHP(kClanHideouts, 0), 30'000'000'000);
    EXPECT_EQ(TestBossHP(kClanHideouts, 6), 900'000'000'000);
    EXPECT_EQ(TestBossHP(kClanHideouts, 7), 0);
    EXPECT_EQ(TestBossHP(kClanHideouts, -1), 0);

    std::ostringstream requests;
    Driver driver({.m_Veteran = true, .m_Output = &requests});
    OpenHideout(driver, 6);
    // Tap 6415 takes the place of the 6414 used for the real attack; the taps after it are the
    // same, so the stage type and the request log have to tell the two apart.
    driver.Run("requests\ntap 6415\nuntil 14500\ntap 14580\ntap 14525\nuntil 8500\nwait 5");
    EXPECT_EQ(Main::m_Stage->m_StageType, StageType::TestAzit);
    EXPECT_EQ(Main::m_BattleManager->m_ClientStageStartInfo.m_RaidBossMaxHP, 900'000'000'000);

    // The battle over, no result window opens: the pause window's go-back leads out.
    Main::m_Stage->SetState(GAMEROOMSTATE::GAMEOVER);
    driver.Run("wait 3\ntap 8540\nuntil 5903\ntap 5903\nuntil 9520\nrequests");
    EXPECT_FALSE(Main::m_AzitResultWindow->m_isVisible);
    const std::string sent = requests.str();
    for (const char* command : {"startazit", "reportreducehp", "endazit"}) {
        EXPECT_EQ(sent.find(command), std::string::npos) << command;
    }
}

TEST(AzitInfoWindow, InBattleTheSharedBossFallsBetweenHitsAndNeverRises) {
    std::ostringstream requests;
    Driver driver({.m_Veteran = true, .m_Output = &requests});
    // The hideout is visited twice: 6413 is tapped on the first visit, then the script skips 2400,
    // and 6414 is tapped on the second. The first request dump comes before the attack is
    // confirmed, the second after the fight.
    driver.Run(
        "login\nwait 2\ntap 6113\ntap 15317\nuntil 9520\ntalk\nwait 1.5\ntap 9520\nuntil 6403\nwait 1\ntap 6413\n"
        "wait 1\ntap 6401\nskip 2400\ntap 9501\ntap 15317\nuntil 9520\nwait 1.5\ntap 9520\nuntil 6403\nwait 1\n"
        "tap 6414\nuntil 14500\ntap 14580\nrequests\ntap 14525\nuntil 8500");
    const BattleManager& battle = *Main::m_BattleManager;
    // Asserted, not merely expected, because the boss is dereferenced right after; the wait gives
    // up at 60.
    ASSERT_TRUE(driver.PlayUntil([&battle] { return battle.m_AzitBattleBoss != nullptr; }, 60));
    const Heron& boss = *battle.m_AzitBattleBoss;
    EXPECT_EQ(boss.m_CharStateValue.m_DefaultHP, static_cast<double>(battle.m_ClientStageStartInfo.m_RaidBossMaxHP));
    double last = boss.m_CharStateValue.m_CurHP;
    for (int step = 0; step < 50 && battle.m_AzitBattleBoss; ++step) {
        driver.Play(0.2);
        // Equality is allowed, as a step of 0.2 may pass without a hit or a new server value. The
        // check after the loop demands that it fell at all.
        EXPECT_LE(boss.m_CharStateValue.m_CurHP, last) << step;
        last = boss.m_CharStateValue.m_CurHP;
    }
    EXPECT_LT(last, boss.m_CharStateValue.m_DefaultHP);
    // The clanmates' damage, which only the server's value carries, takes it lower than the player's own hits.
    EXPECT_GT(boss.m_CharStateValue.m_DefaultHP - last,
              static_cast<double>(battle.m_ClientStageStartInfo.m_TotalAttackValue));
    driver.Run("requests");
    const std::string sent = requests.str();
    const size_t report = sent.find("\"select\":\"reportreducehp\"");
    ASSERT_NE(report, std::string::npos);
    // Searching from the report onwards passes over the same field names in earlier requests.
    EXPECT_NE(sent.find("\"ClanIndex\"", report), std::string::npos);
    EXPECT_NE(sent.find("\"reportAttackPoint\"", report), std::string::npos);
}

}  // namespace
}  // namespace crownlane
