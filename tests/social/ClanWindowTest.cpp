/*
 * Plays the clan windows through the driver: the list, the player's own clan, the hub's tabs, the
 * members and the applicants. A test usually queues a scripted reply first and then taps the
 * control that asks for it, since the reply has to be waiting when the request goes out. What
 * matters is then read from the screen or from the requests caught by the wiretap. The member
 * sorts are called directly.
 */
#include <gmock/gmock.h>

#include <functional>

#include "base/Format.h"
#include "base/Numbers.h"
#include "base/Parse.h"
#include "engine/inspect/Inspect.h"
#include "engine/scene/FindPart.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "frame/Main.h"
#include "net/UserData.h"
#include "social/Clan_Member_Window.h"
#include "tables/data/ClanRules.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Wiretap.h"

namespace crownlane {
namespace {

/// A clan-list row last seen `ago` seconds before the server's clock.
std::string ClanRow(int index, const std::string& name, int ago, int hideout = -1, int members = 4) {
    // The time is worked out from Main's server clock at the call, so a row grows older if it is
    // kept. Build it just before the reply that uses it.
    return Format("{0}`{1}`2026-01-01`3`250`{4}`{2}`Boss`{3}&", index, name, ToInt(Main::m_ServerTime) - ago, hideout,
                  members);
}

/// The veteran starts in a seeded clan, and leaves it first.
constexpr const char* kLeaveSeededClan =
    "login\ntap 31300\ntap 6119\nuntil 5520\ntalk\ntap 5542\ntap 1301\nuntil 5521\n";

Driver& OpenClanList(Driver& driver) {
    driver.Run(kLeaveSeededClan);
    driver.Run("tap 5412\nuntil 5704/1");
    return driver;
}

TEST(ClanList, KeepsTheClansSeenWithinADayAndReusesItsRows) {
    Driver driver({.m_Veteran = true});
    OpenClanList(driver);
    // A clan seen exactly 86,400 s ago is kept and one seen 86,401 s ago is left out. The third
    // row of the reply therefore becomes the second on the screen, with ranking 2.
    driver.Run("reply getclanlist getclanlist?1&" + ClanRow(7, "Day", 86'400, 3) + ClanRow(8, "Late", 86'401) +
               ClanRow(9, "Now", 0) + "\ntap 5412\nwait 0.2");
    driver.Run("expect 5704/1/ClanName Day\nexpect 5704/2/ClanName Now\ngone 5704/3\nexpect 5704/2/Ranking 2");
    EXPECT_NE(FindPart<Label>(driver.Shown("5704/1"), "HaveCastleName").Text(), "");

    // A row that showed a hideout before shows none for a clan that holds an unknown one.
    driver.Run("reply getclanlist getclanlist?1&" + ClanRow(7, "Day", 0, 99'999) + "\ntap 5412\nwait 0.2");
    EXPECT_EQ(FindPart<Label>(driver.Shown("5704/1"), "HaveCastleName").Text(), "");
    driver.Run("gone 5704/2");

    // A refused request must clear the old rows as well, and the note for an empty list takes
    // their place.
    driver.Run("reply getclanlist getclanlist?-2&\ntap 5412\nwait 0.2\nuntil 5700/Empty\ngone 5704/1");
}

TEST(MyClan, ShowsAnOwnedHideoutThatTheTablesKnowAndNoneForAnUnknownOne) {
    Driver driver({.m_Veteran = true});
    driver.Run("login\ntap 31300\ntap 6119\nuntil 5520\ntalk\ntap 5401\ngone 5400");
    // The window is opened anew each time, so it asks for the clan again and gets the scripted
    // reply. It therefore has to be closed before the second call.
    const auto reopenOwning = [&driver](int hideout) {
        driver.Run(
            Format("reply myclaninfo myclaninfo?1&5`Bell`42`2026-01-01`3`250`2`{0}`Veteran`0`0`0`0`{1}`Hi```0`0&",
                   Main::m_UserData->m_UserInfo.m_ID, hideout));
        driver.Run("tap 31300\ntap 6119\nuntil 5520\nwait 0.2");
    };
    reopenOwning(3);
    driver.Run("until 5530\ngone 5531\nexpect 5511 Lv. *");
    EXPECT_NE(ShownText(driver.Shown("5510")), "");
    // A text that is no number counts as 0 and fails the check.
    EXPECT_GT(ParseInt(ShownText(driver.Shown("5512"))).value_or(0), 0);
    driver.Run("tap 5401\ngone 5400");
    reopenOwning(99'999);
    driver.Run("until 5531\ngone 5530");
}

TEST(MyClan, ShowsItsRankingAlsoToOneWhoNeverOpenedTheList) {
    Driver driver({.m_Veteran = true});
    driver.Run("login\ntap 31300\ntap 6119\nuntil 5520\ntalk\nwait 0.5");
    const int ranking = Main::m_UserData->m_MyClanData.m_ClanRanking;
    EXPECT_GT(ranking, 0);
    driver.Run(Format("expect 5505 {0}", ranking));
}

TEST(ClanHub, ClosingTheHubHidesItsTabAndASearchNeedsAText) {
    Driver driver({.m_Veteran = true});
    OpenClanList(driver);
    // Opening the list has sent requests of its own; they are taken out before the search is
    // pressed with its field empty.
    driver.GetWiretap().TakeRequests();
    driver.Run("tap 5702");
    EXPECT_THAT(driver.GetWiretap().TakeRequests(), testing::Not(testing::Contains(testing::HasSubstr("search"))));
    driver.Run("tap 5401\ngone 5400\ngone 5700\ntap 31300\ntap 6119\nuntil 5521\ngone 5700");
}

/// Floating texts rest below a window's title ribbon and its tabs: two refusals in the clan hub, the opening of the
/// ruby mine.
TEST(FloatingTexts, RestClearOfTheTitleAndTabsOfTheWindowThatRaisedThem) {
    const struct {
        std::string m_Steps;
        std::string m_Window;
        int m_Texts;
    } cases[] = {
        {"tap 31300\ntap 6119\nuntil 5520\ntalk\nreply clangibu clangibu?5&\ntap 5548\nreply clangibu clangibu?5&\n"
         "tap 5548",
         "5400", 2},
        {"tap 6113\ntap 15319\nuntil 15400\nwait 1.5\ntap 15413\ntap 15409", "15400", 1},
    };
    for (const auto& shown : cases) {
        // Each case gets its own driver, so texts raised by one case cannot be counted in the
        // next.
        Driver driver({.m_Veteran = true});
        driver.Run("login\nwait 2\n" + shown.m_Steps + "\nwait 1.5");
        float headings = ScreenRect(driver.Shown(shown.m_Window + "/Frame/Ribbon")).value().m_Max.y;
        // Not every window has tabs. Where there are some, the lower of the two bottom edges is
        // the limit, as y grows downwards.
        if (Node* tabs = driver.Shown(shown.m_Window + "/Frame").Find("Tabs")) {
            headings = std::max(headings, ScreenRect(*tabs).value().m_Max.y);
        }
        int resting = 0;
        // Hidden texts are passed over. The count after the visit matters as much as the
        // positions: if no text were showing, the position check would never run.
        driver.Shown("7301").Visit([&](Node& node) {
            if (node.Name() != "RewardText" || !node.IsShown()) return;
            ++resting;
            EXPECT_GT(ScreenRect(node).value().m_Min.y, headings) << shown.m_Window;
        });
        EXPECT_EQ(resting, shown.m_Texts) << shown.m_Window;
    }
}

}  // namespace
}  // namespace crownlane

namespace crownlane {
namespace {

TEST(ClanMembers, EverySortPutsTheHigherFigureFirstAlsoBeyond32Bits) {
    FriendData high;
    FriendData low;
    // 3,000,000,000 is more than the 2,147,483,647 an int can hold. Cut to 32 bits it would turn
    // negative and sort behind the 5.
    high.m_AzitBattleAttackPoint = high.m_ServerBattleAttackPoint = high.m_GuildBossPoint = 3'000'000'000;
    high.m_ClanPoint = high.m_iRubyDungeonGibuPoint = 7;
    low.m_AzitBattleAttackPoint = low.m_ServerBattleAttackPoint = low.m_GuildBossPoint = 5;
    low.m_ClanPoint = low.m_iRubyDungeonGibuPoint = 5;
    // A result of -1 puts the first argument ahead. Both directions and a member against itself
    // are checked, because a sort needs its order to be consistent.
    for (const auto order :
         {&Clan_Member_Window::ListClanPointSort, &Clan_Member_Window::ListAzitPointSort,
          &Clan_Member_Window::ListServerBattlePointSort, &Clan_Member_Window::ListGuildBossPointSort,
          &Clan_Member_Window::ListRubyDungeonPointSort}) {
        EXPECT_EQ(order(high, low), -1);
        EXPECT_EQ(order(low, high), 1);
        EXPECT_EQ(order(high, high), 0);
    }
}

/// A button whose work is done reads so on the quiet face. Where the server decides, a tap still asks it, for it may
/// know better than the client (a new day, a freed place); the raid's own check answers without asking.
TEST(DoneControls, ReadAsDoneAndATapAsksTheServerOnlyWhereItDecides) {
    using Script = std::function<std::string()>;
    const auto clanList = [](int members) {
        return Format("reply getclanlist getclanlist?1&{0}\ntap 5412\nwait 0.2", ClanRow(7, "Bell", 0, -1, members));
    };
    // The veteran's clan as a plain member sees it, or as its master.
    const auto myClan = [](const std::string& master) {
        return Format("reply myclaninfo myclaninfo?1&5`Bell`42`2026-01-01`3`250`2`{0}`Emberly`0`0`0`0`-1`Hi```0`0&",
                      master);
    };
    // Filled with 1, the attack button reads as done; filled with 0, it is live again.
    const std::string hideoutIn = "getazitinfo?1&0`{0}`2026-12-29 20:00:00`2026-12-29 21:00:00`-1``3`&";
    // One button in its done state, and how to bring it back to life. The scripts are functions
    // because they read the clock and the player's id from Main, which has to happen under the
    // case's own driver and not while the table is being built. An empty text skips the check of
    // the floating text, and a missing second script skips the live state.
    const struct {
        Script m_Steps;
        std::string m_Button;
        int m_Caption;
        std::string m_Command;
        bool m_Asks;
        std::string m_Text;
        Script m_Again;
        int m_LiveCaption;
    } cases[] = {
        {[] {
             // The reply is queued before the tap that claims the reward, so the button is already
             // done when the loop looks at it.
             return "login\ntap 31300\ntap 6119\nuntil 5520\ntalk\nreply getclanreward getclanreward?1&0`123456&\n"
                    "tap 5543";
         },
         "5543", 25950, "getclanreward", true, "", nullptr, 0},
        {[&] { return Format("login\n{0}\ntap 31300\ntap 6119\nuntil 5520\ntalk", myClan("someone")); }, "5549", 24020,
         "changeclannotice", false, "@156",
         [&] { return Format("{0}\ntap 5410\nwait 0.5", myClan(Main::m_UserData->m_UserInfo.m_ID)); }, 24020},
        {[&] { return Format("{0}tap 5412\nuntil 5704/1\n{1}", kLeaveSeededClan, clanList(kClanMaxMembers)); },
         "5704/1/Join", 25951, "addwantclanmember", true, "", [&] { return clanList(kClanMaxMembers - 1); }, 24033},
        {[] { return "login\nwait 2\nreply raidinfo raidinfo?1&0``2,1&\ntap 6113\ntap 15311\nuntil 7606/2\ntalk"; },
         "7606/2/Attack", 25952, "startraid", false, "@115", nullptr, 0},
        {[&] {
             return Format(
                 "login\nwait 2\ntap 6113\ntap 15317\nuntil 9520\ntalk\nwait 1.5\nreply getazitinfo {0}\n"
                 "tap 9520\nuntil 6403\nwait 1",
                 Format(hideoutIn, 1));
         },
         "6413", 25953, "regazitattack", true, "",
         [&] { return Format("reply getazitinfo {0}\ntap 6412\nwait 1", Format(hideoutIn, 0)); }, 25511},
    };
    for (const auto& done : cases) {
        Driver driver({.m_Veteran = true});
        driver.Run(done.m_Steps() + "\nwait 0.5");
        driver.Run(Format("expect {0} @{1}", done.m_Button, done.m_Caption));
        EXPECT_EQ(driver.Shown(done.m_Button).Get<Button>()->Background().Name(), "button_disabled") << done.m_Button;
        // The steps have sent requests too, and one of them may be the very command looked for.
        // They are taken out so that only the tap counts.
        driver.GetWiretap().TakeRequests();
        driver.Run("tap " + done.m_Button + "\nwait 0.5");
        if (!done.m_Text.empty()) driver.Run("expect 7301 " + done.m_Text);
        // The quotes on both sides make the whole name match, so a longer command that merely
        // contains it does not count.
        const auto sent = testing::Contains(testing::HasSubstr('"' + done.m_Command + '"'));
        if (done.m_Asks) {
            EXPECT_THAT(driver.GetWiretap().TakeRequests(), sent) << done.m_Button;
        } else {
            EXPECT_THAT(driver.GetWiretap().TakeRequests(), testing::Not(sent)) << done.m_Button;
        }
        // Cases without a second script end here; the others go on with the same driver, so the
        // button that was greyed is the one drawn again.
        if (!done.m_Again) continue;
        // Drawn again with its work open, it looks as the layout made it.
        driver.Run(done.m_Again() + "\n" + Format("expect {0} @{1}", done.m_Button, done.m_LiveCaption));
        EXPECT_NE(driver.Shown(done.m_Button).Get<Button>()->Background().Name(), "button_disabled") << done.m_Button;
    }
}

TEST(ClanApplicants, AnEmptyReplyLeavesNoOldRowsBehind) {
    Driver driver({.m_Veteran = true});
    driver.Run(kLeaveSeededClan);
    driver.Run("tap 5541\ntype 6301 Bell\ntap 6302\nuntil 5520");
    // Three applicants have to be on the screen first, otherwise the empty reply would have no old
    // rows to clear.
    driver.Run("tap 5401\nskip 3800\ntap 31300\ntap 6119\nuntil 5520\ntap 5413\nuntil 6211/3\ngone 6200/Empty");
    driver.Run("reply otheruserinfo otheruserinfo?1&\ntap 5413\nuntil 6200/Empty\ngone 6211/1");
    // The clan was founded a moment ago in this test, so the veteran is its only member and a
    // second row would be a leftover.
    driver.Run("tap 5411\nuntil 5602/1\nexpect 5602/1/Name Veteran\ngone 5602/2");
}

}  // namespace
}  // namespace crownlane
