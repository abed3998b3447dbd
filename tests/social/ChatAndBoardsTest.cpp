/*
 * Checks chat lines, the chat ticker and the post boards. Most tests play scripted replies through
 * the driver and look at the screen or at the requests that the wiretap gathered. The notice board
 * is also tested alone on a bare scene, where the test itself plays the part of the network: it
 * asks for a page, hands one over, or clears the board in between.
 */
#include <gmock/gmock.h>

#include "engine/inspect/Inspect.h"
#include "engine/widgets/Panel.h"
#include "social/boards/NoticeBoard.h"
#include "social/boards/NoticeData.h"
#include "social/chat/ClanChatLine.h"
#include "tests/support/TestScene.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Wiretap.h"

namespace crownlane {
namespace {

using testing::Contains;
using testing::HasSubstr;

TEST(ChatLine, WithoutColoursOnlyTagsOfSixHexDigitsGo) {
    struct Case {
        const char* m_Message;
        const char* m_Shown;
    };
    // Without colours [ffd766] goes, in either case. [-], the four digits of [ffd7] and [12345g],
    // whose last character is no hex digit, stay as text.
    for (const Case& line :
         {Case{"[ffd766]Ann[-]: hi", "Ann[-]: hi"}, Case{"[FFD766]Ann[-]: hi", "Ann[-]: hi"},
          Case{"[ffd7]Ann: [12345g]", "[ffd7]Ann: [12345g]"}, Case{"[sub]x[/sub]", "[sub]x[/sub]"}}) {
        EXPECT_EQ(ClanChatLine::ShownMessage(line.m_Message, false), line.m_Shown) << line.m_Message;
        EXPECT_EQ(ClanChatLine::ShownMessage(line.m_Message, true), line.m_Message);
    }
}

// Of the four rows, one has too few fields and one a time that is no number. The other two carry
// the times 300 and 200 and are shown in the opposite order to the reply.
TEST(ChatPanel, ARowThatCannotBeReadIsSkippedAndTheOthersAreShownOldestFirst) {
    Driver driver({.m_Veteran = true});
    driver.Run("login\nreply getnormalchat getnormalchat?1&7`300`newer&short&8`x`bad time&7`200`older&\ntap 6181");
    // The second poll of a first opening brings the seeded lines after them.
    driver.Run("wait 1\ndrag 8801 0 3000\nexpect 8899/Message older\nexpect 8801/2/Message newer");
}

/// The steps, one a line.
std::string Steps(std::initializer_list<std::string_view> steps) {
    std::string script;
    for (const std::string_view step : steps) script.append(step).push_back('\n');
    return script;
}

/// A page of two posts that show no heroes, and one row that is cut short.
constexpr const char* kPage =
    "reply getdecknotice getdecknotice?1&501`Ann`100`0`first`3`0`-1,-1,-1,-1``&x`&"
    "502`Bob`200`0`second`4`0`-1,-1,-1,-1``&";

/// A new line shows over the town and the battle's HUD, but under every window: over the deck it would cross its VS
/// block, and over the pause window its banner.
TEST(ChatTicker, ShowsOverTheTownAndTheBattleButUnderTheWindows) {
    Driver driver({.m_Veteran = true});
    driver.Run("login\nreply getnormalchat2 getnormalchat2?1&901`99999999999`Anyone up for a raid?`0&\nuntil 8851 40");
    const auto order = [&driver](std::string_view address) {
        return FindNode(driver.GetScene(), address)->Get<Panel>()->Order();
    };
    // The script opens none of the windows compared here; their panels' order numbers are enough.
    const int ticker = order("8850");
    for (const char* below : {"6100", "8500"}) EXPECT_GT(ticker, order(below)) << below;
    for (const char* above : {"14500", "5900", "15400", "5400"}) EXPECT_LT(ticker, order(above)) << above;
}

TEST(DeckBoard, ALikeNamesThePostShownAtThePressAndItsCountGoesToThatPost) {
    Driver driver({.m_Veteran = true});
    driver.Run(Steps({"login", "tap 6103", "talk", kPage, "tap 9841", "until 13702/2"}));
    // Takes out what was sent while the board opened, so the next take holds only what the press
    // caused.
    driver.GetWiretap().TakeRequests();
    // The reply carries 501, but the second row, which was pressed, is post 502. The request must
    // name 502 and the 9 must appear on that row, while the 3 likes of post 501 remain.
    driver.Run("reply decknoticerecom decknoticerecom?1&501`9&\ntap 13702/2/Like\nexpect 13702/2/Like 9");
    EXPECT_THAT(driver.GetWiretap().TakeRequests(), Contains(HasSubstr(R"("NoticeID":"502")")));
    driver.Run("expect 13799/Like 3");
}

TEST(NoticeBoard, APageAskedForBeforeAClearingIsDroppedAndAPostThatComesAgainKeepsItsValues) {
    TestScene scene;
    Node& node = scene.Root().AddChild("List");
    node.AddChild("Cell");
    NoticeBoard<CharNoticeData> board;
    board.Bind(
        node.Add<RecyclingList>(), nullptr, [](Node&) {}, [](Node&, const CharNoticeData&) {});
    const auto page = [](std::string rows) { return ReplyPacket{"getcharnotice", "1", std::move(rows)}; };

    // A page is only accepted after Sending, which returns the number of posts already held: 0 at
    // first, 2 after the page of two. Clearing the board cancels the request that is open, so the
    // page taken next is dropped.
    board.Clear();
    EXPECT_EQ(board.Sending(), 0);
    board.TakePage(page("1`Ann`10`0`a`5`0&2`Bob`20`0`b`6`0&"), CharNoticeData::Read);
    EXPECT_EQ(board.Sending(), 2) << "the next page follows the posts held";
    board.Clear();
    board.TakePage(page("3`Cid`30`0`c`7`0&"), CharNoticeData::Read);
    EXPECT_TRUE(board.m_Posts.empty()) << "that page belonged to the list before the clearing";

    EXPECT_EQ(board.Sending(), 0);
    // Both rows have id 1. The first is kept with its 5 likes, and the 99 of the repeated row is
    // ignored.
    board.TakePage(page("1`Ann`10`0`a`5`0&1`Ann`10`0`a`99`0&"), CharNoticeData::Read);
    ASSERT_EQ(board.m_Posts.size(), 1u);
    EXPECT_EQ(board.m_Posts[0].m_likeCnt, 5);
    // The post is named before the reply arrives; only then does the reply's count replace the 5.
    board.Liking(1);
    board.TakeLikes(ReplyPacket{"charnoticerecom", "1", "1`42&"});
    EXPECT_EQ(board.m_Posts[0].m_likeCnt, 42);
}

}  // namespace
}  // namespace crownlane
