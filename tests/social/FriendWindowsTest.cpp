/*
 * Runs scripted steps against the friend windows and checks what they show and what they send.
 * PlayerRow builds the rows of a server reply, OpenFriends brings up the list, and Sent picks one
 * command out of the requests that the wiretap caught. A reply is set before the tap that asks for
 * it, since the tap sends the request at once. Taking the requests also clears them, so each count
 * covers just the steps since the last taking.
 */
#include <gmock/gmock.h>

#include "base/Format.h"
#include "base/Numbers.h"
#include "engine/scene/FindPart.h"
#include "frame/Main.h"
#include "lobby/heroes/InnCharListSlot.h"
#include "net/UserData.h"
#include "social/FriendManager.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Wiretap.h"

namespace crownlane {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kHero = "7,1,0,1|";

/// A player as the 22 fields of a search reply, with the kind and the clan fields after them when `kind` is given.
std::string PlayerRow(int id, const std::string& name, const std::string& heroes = kHero, int kind = -1) {
    // Backticks part the fields and two in a row leave one empty, so a field added or lost here
    // shifts those after it. The server time is read while the row is built, which for the rows
    // given to OpenFriends is before its login step runs.
    std::string row = Format("{0}`{1}`0``0`0`1`0`0`0``{2}`0`100`7,-1,-1,-1`{3}`0`0`-1`0``hi", id, name,
                             ToInt(Main::m_ServerTime), heroes);
    // Kind 0 is a real value, that of the friends in these tests, so -1 stands for none. The
    // requests below use 1 and the clan member uses 2.
    if (kind >= 0) row += Format("`{0}`0`0`0`0`0`0`0`0`0`0`0`0", kind);
    return row + "&";
}

// Takes all requests from the wiretap and drops those of other commands, so a second call cannot
// look at the same steps again.
std::vector<std::string> Sent(Driver& driver, const std::string& command) {
    std::vector<std::string> sent;
    for (const std::string& request : driver.GetWiretap().TakeRequests()) {
        // With its quotes the name cannot match inside a longer command name.
        if (request.find("\"" + command + "\"") != std::string::npos) sent.push_back(request);
    }
    return sent;
}

/// The veteran opens his friend list, whose refresh brings the given friends.
Driver& OpenFriends(Driver& driver, const std::string& friendRows) {
    // The wait for row 1 also ends when friendRows is empty, because the player's own row comes
    // first.
    driver.Run("login\nwait 3\nreply otheruserinfo otheruserinfo?1&" + friendRows + "\ntap 6106\nuntil 2206/1\nwait 1");
    return driver;
}

TEST(FriendList, CountsFriendsAndShowsEveryoneWithFourCellsBelowTheOwnRow) {
    Driver driver({.m_Veteran = true});
    OpenFriends(driver, PlayerRow(901, "Ada", "", 0) + PlayerRow(902, "Bo", kHero, 0));
    // The count of 2 leaves out the player, though he has row 1 and pushes his friends to rows 2
    // and 3.
    driver.Run("expect 2211 2 / 30\nexpect 2206/1/Name Veteran\nexpect 2206/2/Name Ada\nexpect 2206/3/Name Bo");
    driver.Run("gone 2206/1/Other\ngone 2206/1/Remove\nexpect 2206/1/LastConnect \nuntil 2206/2/Remove");
    // Ada came with an empty heroes field, and her row still has its four cells, each without a
    // hero. Bo's kHero fills his first one.
    for (int cell = 0; cell < 4; ++cell) {
        EXPECT_EQ(FindPart<InnCharListSlot>(driver.Shown("2206/2"), Format("Hero{0}", cell)).m_pCharInvenData, nullptr);
    }
    EXPECT_NE(FindPart<InnCharListSlot>(driver.Shown("2206/3"), "Hero0").m_pCharInvenData, nullptr);

    // Removing asks first, and the reply's id is the one dropped.
    driver.Run("tap 2206/2/Remove\nuntil 1300\nexpect 1304 @110\ntap 1302\nexpect 2211 2 / 30");
    // The question was asked about Ada, 901, but the reply names 902. The count falls to 1 and row
    // 2 still reads Ada, so it is Bo who went.
    driver.Run("tap 2206/2/Remove\nreply removefriend removefriend?1&`902&\ntap 1301\nwait 0.5\nexpect 2211 1 / 30");
    driver.Run("expect 2206/2/Name Ada");
}

TEST(FriendList, TheRefreshActsOnceInTwoSeconds) {
    Driver driver({.m_Veteran = true});
    OpenFriends(driver, "");
    // The opening has refreshed the list already, so its two seconds must pass before the first
    // tap can count.
    driver.Run("wait 2.5");
    driver.GetWiretap().TakeRequests();
    driver.Run("tap 2210\nwait 1\ntap 2210\nwait 0.1");
    EXPECT_EQ(Sent(driver, "otheruserinfo").size(), 1u);
    // This tap comes over two seconds after the ignored one too, so it passes whichever of the two
    // taps the wait is counted from.
    driver.Run("wait 2.1\ntap 2210\nwait 0.1");
    EXPECT_EQ(Sent(driver, "otheruserinfo").size(), 1u);
}

TEST(FriendRequests, AnAcceptedRequestLeavesTheWindowButStaysHeldForTheRefusal) {
    Driver driver({.m_Veteran = true});
    OpenFriends(driver, PlayerRow(901, "Ada", kHero, 0));
    // Three requests arrive, but Ada, 901, is a friend already, so the window counts 2 and starts
    // with Cy.
    driver.Run("reply otheruserinfo otheruserinfo?1&" + PlayerRow(901, "Ada", kHero, 1) +
               PlayerRow(903, "Cy", kHero, 1) + PlayerRow(904, "Di", kHero, 1) + "\ntap 2203\nuntil 2302/1\nwait 1");
    driver.Run("expect 2304 2 / 50\nexpect 2302/1/Name Cy\nexpect 2302/2/Name Di");
    driver.Run("reply addfriend addfriend?1&" + PlayerRow(903, "Cy") + "\ntap 2302/1/Accept\nwait 0.5");
    driver.Run("expect 7399/label @122\nexpect 2304 1 / 50\nexpect 2302/1/Name Di");
    driver.GetWiretap().TakeRequests();
    driver.Run("reply removeallfriendrequest removeallfriendrequest?1&\ntap 2305\nwait 0.5\nuntil 2300/Empty");
    EXPECT_EQ(Sent(driver, "removeallfriendrequest").size(), 1u);
    // With no request left the button shows a notice and sends nothing. The check above has taken
    // the first refusal, so an empty result speaks for this tap alone.
    driver.Run("tap 2305\nwait 0.3\nexpect 7399/label @187");
    EXPECT_TRUE(Sent(driver, "removeallfriendrequest").empty());
}

TEST(FriendSearch, ShowsNeitherThePlayerNorHisFriendsAndDropsAPlayerOnceAsked) {
    Driver driver({.m_Veteran = true});
    OpenFriends(driver, PlayerRow(901, "Ada", kHero, 0));
    const std::string me = Main::m_UserData->m_UserInfo.m_ID;
    // Of the four players in the reply, the first has the player's own id and 901 is a friend. Ed
    // and Flo remain and move up to rows 1 and 2.
    driver.Run("reply getrecommandfriendlist getrecommandfriendlist?1&" + PlayerRow(ToInt(std::stod(me)), "Me") +
               PlayerRow(901, "Ada") + PlayerRow(905, "Ed") + PlayerRow(906, "Flo") +
               "\ntap 2202\nuntil 2406/1\nwait 1\nexpect 2406/1/Name Ed\nexpect 2406/2/Name Flo\ngone 2406/3");
    driver.GetWiretap().TakeRequests();
    driver.Run("tap 2404\nwait 0.3");
    EXPECT_TRUE(Sent(driver, "searchfriend").empty()) << "an empty input sends nothing";

    // Result 13 brings a notice and leaves Ed in the list. Result 1 takes him out, and Flo moves
    // up to row 1.
    driver.Run("reply requestfriend requestfriend?13&\ntap 2406/1/Ask\nwait 0.3\nexpect 7399/label @120");
    driver.Run("expect 2406/1/Name Ed\nreply requestfriend requestfriend?1&905`Ed&\ntap 2406/1/Ask\nwait 0.5");
    driver.Run("expect 2406/1/Name Flo\ngone 2406/2");
}

TEST(FriendGreeting, IsCheckedAgainstTheNamesListAndKeptAsTheServerStoredIt) {
    Driver driver({.m_Veteran = true});
    OpenFriends(driver, "");
    driver.GetWiretap().TakeRequests();
    driver.Run("tap 2206/1/Edit\nuntil 2220\ntype 2221 the admin speaks\ntap 2222\nwait 0.3\nexpect 7399/label @129");
    EXPECT_TRUE(Sent(driver, "changefriendmessage").empty());
    // The reply's text differs from the typed one: the ampersand is gone and two spaces are left.
    // The row can only show that if it takes the greeting from the reply.
    driver.Run(
        "type 2221 Hello & all\nreply changefriendmessage changefriendmessage?1&`Hello  all&\ntap 2222\nwait 0.5");
    driver.Run("gone 2220\nexpect 2206/1/Message Hello  all");
}

TEST(FriendMail, SendsZeroForNoRubiesAndRefusesANegativeAmount) {
    Driver driver({.m_Veteran = true});
    OpenFriends(driver, PlayerRow(901, "Ada", kHero, 0));
    driver.Run("tap 2206/2/Mail\nuntil 5630\nexpect 5631 Ada\ntype 5632 hello");
    driver.GetWiretap().TakeRequests();
    driver.Run("type 5633 -1\ntap 5634\nwait 0.3\nexpect 7399/label ruby error");
    EXPECT_TRUE(Sent(driver, "sendmail").empty());
    // Typing nothing clears the -1, and the empty field goes out as "0".
    driver.Run("type 5633 \nreply sendmail sendmail?1&\ntap 5634\nwait 0.5\nuntil 5630");
    const std::vector<std::string> sent = Sent(driver, "sendmail");
    // An assertion that ends the test, as the lines below read the first element.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_THAT(sent[0], HasSubstr("\"PresentJewelCnt\":\"0\""));
    EXPECT_THAT(sent[0], HasSubstr("\"FriendUserID\":\"901\""));
}

TEST(FriendMail, OpensFromAClanMembersRow) {
    Driver driver({.m_Veteran = true});
    driver.Run("login\ntap 31300\ntap 6119\nuntil 5520\ntalk");
    // Gil's row must be waiting before the tap on 5411 asks for the members.
    driver.Run("reply otheruserinfo otheruserinfo?1&" + PlayerRow(907, "Gil", kHero, 2) + "\ntap 5411\nuntil 5602/1");
    driver.Run("tap 5602/1/Message\nuntil 5630\nexpect 5631 Gil");
}

}  // namespace
}  // namespace crownlane
