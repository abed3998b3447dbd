/*
 * Plays several shop windows through the driver: the ticket maker, the password chest, the
 * kryptonite mine and the level bonuses. The tests log in first, then put the state they need into
 * the client's objects, a scripted reply or the server's account, and only then open the window or
 * press its button. Results are read from the screen, from client state or from the printed
 * requests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "base/Format.h"
#include "engine/inspect/Inspect.h"
#include "engine/scene/FindPart.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "frame/Main.h"
#include "frame/ShowText.h"
#include "net/UserData.h"
#include "server/LocalServer.h"
#include "server/core/Backend.h"
#include "shop/KriptoniteMiningManager.h"
#include "shop/LevelBonusWindow.h"
#include "shop/PWChestPlayWindow.h"
#include "tools/drive/Driver.h"

namespace crownlane {
namespace {

TEST(TicketMaker, OffersOnlyWhatTheGoldPaysFor) {
    Driver driver({.m_Veteran = true});
    driver.Run("login\nwait 1");
    // A ticket costs 5,000 gold, so 4,999 is one short of the first and 9,999 one short of the
    // second.
    Main::m_UserData->m_GoldController.SetValue(4999);
    driver.Run("tap 31307\nuntil 6600\nexpect 6604 0\ndisabled 6608\ngone 6605\ntap 6609\ngone 6600");
    Main::m_UserData->m_GoldController.SetValue(9999);
    driver.Run("tap 31307\nuntil 6600\nexpect 6604 1\nexpect 6607 5,000\ngone 6605\ntap 6609\ngone 6600");
    // Far more gold than a 32-bit count of tickets.
    Main::m_UserData->m_GoldController.SetValue(std::int64_t{1} << 50);
    // 2^50 gold would pay for over 225 billion tickets. The count stops at 2,147,483,647, and the
    // price is that count times 5,000, which needs 64 bits.
    driver.Run("tap 31307\nuntil 6600\nexpect 6604 2147483647\nexpect 6607 10,737,418,235,000");
}

TEST(PasswordChest, TheLoginHistoryDrawsItsTriesAndLeavesTheDialsAtTheLast) {
    Driver driver({.m_Veteran = true});
    driver.Run("login\nwait 1");
    PWChestPlayWindow& chest = *Main::m_PWChestPlayWindow;
    // Tries are separated by ^, each with four digits and then four marks. The dials take the
    // digits of the last try, 5, 6, 7, 8.
    chest.init(2, 4, "^1,2,3,4,0,0,1,2^9,9^5,6,7,8,2,2,0,0");
    chest.OpenWindow();
    // The short try is skipped, but it still counts in the numbering.
    driver.Run("until 4300\nexpect 4303/1/Count 1*/*4\nexpect 4303/2/Count 3*/*4\ngone 4303/3");
    // The last try marks its first two places with 2, which locks those dials; the third has mark
    // 0 and still turns from 7 to 8.
    driver.Run(
        "expect 4304/Num 5\nexpect 4307/Num 8\ndisabled 4304/Up\ndisabled 4305/Down\ntap 4306/Up\nexpect 4306/Num 8");
    // A dial wraps round at both ends, from 9 up to 0 and from 0 down to 9.
    driver.Run("tap 4307/Up\nexpect 4307/Num 9\ntap 4307/Up\nexpect 4307/Num 0\ntap 4307/Down\nexpect 4307/Num 9");
}

TEST(PasswordChest, AWinOnTheLastTryShowsEveryTryAtOnceAndItsPrizeMailNamesThatTry) {
    Driver driver({.m_Veteran = true});
    driver.Run("login\nwait 2\ntap 31300\ntap 6118\nuntil 4200\ntalk\ntap 4308\nuntil 4300");
    // The code is set once the chest is open, so the test knows which dials to turn: the third up
    // from 2 to 3, the fourth down from 3 to 2.
    driver.GetServer().GetBackend().Act(std::stoi(Main::m_UserData->m_UserInfo.m_ID),
                                        [](server::Call& call) { call.account.m_Rewards.m_Chest.m_Code = "0132"; });
    // The untouched dials read 0, 1, 2, 3: five misses, then the last two dials turned to the code.
    for (int miss = 0; miss < 5; ++miss) driver.Run("tap 4312\nwait 1");
    driver.Run("tap 4306/Up\ntap 4307/Down\ntap 4312\nwait 1\nexpect 4313 @294\nexpect 4303/6/Count 6*/*6");
    for (int row = 1; row <= 6; ++row) {
        Node* shown = FindNode(driver.GetScene(), Format("4303/{0}", row));
        ASSERT_TRUE(shown);
        // An empty obstacle means that nothing covers the row, so all six tries can be seen
        // without scrolling.
        EXPECT_EQ(AimAt(*shown).m_Obstacle, "") << "row " << row;
    }
    driver.Run("tap 4314\ngone 4300\ntap 6114\nuntil 3206/1\nwait 1");
    const std::string title = FormatText(Text::MailPasswordChest, 6);
    EXPECT_TRUE(std::ranges::any_of(driver.GetScene().Root().AllBelow<Label>(), [&title](const Label* label) {
        return label->IsShown() && label->Text() == title;
    })) << title;
}

TEST(KryptoniteMine, ACollectionThatLeavesNothingOverKeepsTheMineRunning) {
    Driver driver({.m_Veteran = true});
    driver.Run(
        "login\nwait 1\nskip 3600\nwait 2\nreply getminingkriptonite getminingkriptonite?1&`0`7`2&\ntap 4603\nwait 1");
    // For TickMining a mined time of 0 is a stopped mine, so the time must be above 0 although the
    // reply leaves nothing over.
    EXPECT_GT(Main::m_KriptoniteMiningManager->m_MiningTime, 0);
    EXPECT_EQ(Main::m_UserData->m_KryptonController.GetValue(), 7);
}

TEST(LevelBonusWindow, OnlyOnesMarkATakenBonusAndNoResetHidesTheButton) {
    std::ostringstream requests;
    Driver driver({.m_Veteran = true, .m_Output = &requests});
    driver.Run("login\nwait 1");
    // Level 100 reaches 14 of the 15; a short list leaves the rest untaken.
    Main::m_LevelBonusWindow->GetLevelBonusStateString("1,0,1,x");
    Main::m_UserData->m_iLevelBonusResetCnt = 0;
    driver.Run("tap 4404\nuntil 4400\nuntil 4410/Stamp 1\ngone 4411/Stamp 1\nuntil 4412/Stamp 1\ngone 4413/Stamp 1");
    driver.Run("gone 4414/Stamp 1\ngone 4405 1\nexpect 4402 12\nexpect 4424/column/Level Lv.120");
    // Not reached: refused here, with no request.
    driver.Run("requests\ntap 4424\nwait 1\ntap 4410\nwait 1");
    // Throws away what was printed for the earlier requests, so that only those sent by the two
    // taps are searched.
    requests.str("");
    driver.Run("requests");
    EXPECT_EQ(requests.str().find("getlevelbonus"), std::string::npos) << requests.str();
}

}  // namespace
}  // namespace crownlane
