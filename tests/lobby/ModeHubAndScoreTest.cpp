/*
 * Drives the score window and the mode hub through a scripted client: a test plays a short stretch
 * of time, reads the last request and answers it by hand. Opening the score window starts an
 * exchange of two requests, the ranking and then the friends' info, and m_SentScorePacket stays
 * set until the second one is over. A test therefore finishes both before it expects another
 * opening to ask for the ranking again. The hub's test has no such exchange and clicks its way
 * through one open hub.
 */
#include <gtest/gtest.h>

#include "base/Format.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "frame/ShowText.h"
#include "lobby/arena/ArenaWindow.h"
#include "lobby/arena/ScoreWindow.h"
#include "modes/day/DayDungeonWindow.h"
#include "tests/support/TestClient.h"
#include "wars/siege/AzitMapWindow.h"
#include "wars/siege/Server5WinBattleMapWindow.h"
#include "wars/siege/ServerBattleMapWindow.h"

namespace crownlane {
namespace {

class ScoreWindowTest : public testing::Test {
protected:
    ScoreWindowTest() { m_Score.OpenWindow(); }

    // Player i gets the ID 100 + i and 700 - i points, so the rows come in falling order:
    // Ranking(2) gives "score?1&100`700`0&101`699`0&".
    static std::string Ranking(int players) {
        std::string reply = "score?1&";
        for (int i = 0; i < players; ++i) reply += Format("{0}`{1}`0&", 100 + i, 700 - i);
        return reply;
    }

    /// The ranks and user IDs of the rows shown.
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (int id = 4850; id <= 4865; ++id) {
            Node& row = m_Score.FindNode(id);
            if (!row.IsActive()) continue;
            rows.push_back(row.Find("RankNumLabel")->Get<Label>()->Text() + " " +
                           row.Find("UserIDLabel")->Get<Label>()->Text());
        }
        return rows;
    }

    // Replaces the whole transfer of that post with one that is done and failed, then plays a
    // moment so that the game notices it.
    void Fail(size_t post) {
        *m_Game.m_Ports.m_Posts.at(post).m_Transfer = {.m_Done = true, .m_Failed = true};
        m_Game.Play(0.1f);
    }

    // Has to stand before m_Score: members are initialized in the order of their declaration, so
    // the window's pointer is read after the client is built. The constructor's body comes last
    // and opens the window, which leaves the ranking request due at the start of a test.
    TestClient m_Game;
    ScoreWindow& m_Score = *Main::m_ScoreWindow;
};

TEST_F(ScoreWindowTest, ShowsTheFirstSixteenThenAsksForTheFriends) {
    m_Game.Play(0.1f);
    ASSERT_NE(m_Game.LastRequest().find(R"("select":"score")"), std::string::npos);
    m_Game.AnswerLast(Ranking(20));
    const std::vector<std::string> rows = Rows();
    ASSERT_EQ(rows.size(), 16u);
    EXPECT_EQ(rows.front(), "1 100");
    EXPECT_EQ(rows.back(), "16 115");
    m_Game.Play(0.1f);
    EXPECT_NE(m_Game.LastRequest().find(R"("select":"otheruserinfo")"), std::string::npos);
    EXPECT_NE(m_Game.LastRequest().find(R"("OtherUserIDArray":"")"), std::string::npos);
    EXPECT_TRUE(m_Score.m_SentScorePacket);
    m_Game.AnswerLast("otheruserinfo?1&");
    EXPECT_FALSE(m_Score.m_SentScorePacket);

    // A refusal keeps the rows; a ranking of nobody hides them all.
    m_Score.OpenWindow();
    m_Game.Play(0.1f);
    m_Game.AnswerLast("score?0&");
    EXPECT_TRUE(m_Game.Shows("fail"));
    EXPECT_EQ(Rows().size(), 16u);
    // The friends' request follows a refused ranking as well; it is answered here to end the
    // exchange before the next opening.
    m_Game.Play(0.1f);
    m_Game.AnswerLast("otheruserinfo?1&");
    m_Score.OpenWindow();
    m_Game.Play(0.1f);
    m_Game.AnswerLast("score?1&");
    EXPECT_TRUE(Rows().empty());
}

TEST_F(ScoreWindowTest, ALostReplyEndsTheExchangeSoThatTheNextOpeningAsksAgain) {
    m_Game.Play(0.1f);
    const size_t score = m_Game.PostCount() - 1;
    m_Score.OpenWindow();
    m_Game.Play(0.1f);
    EXPECT_EQ(m_Game.PostCount(), score + 1);
    Fail(score);
    // The count is read afresh, so this fails whatever post is the last one after the ranking has
    // failed.
    Fail(m_Game.PostCount() - 1);
    EXPECT_FALSE(m_Score.m_SentScorePacket);
    m_Score.OpenWindow();
    m_Game.Play(0.1f);
    EXPECT_NE(m_Game.LastRequest().find(R"("select":"score")"), std::string::npos);
}

TEST_F(ScoreWindowTest, TheTabsShowTheirOwnRoot) {
    m_Score.ClickFaceBook();
    EXPECT_FALSE(m_Score.FindNode(4830).IsActive());
    EXPECT_TRUE(m_Score.FindNode(4831).IsActive());
    EXPECT_GT(m_Score.FindNode(4823).Depth(), m_Score.FindNode(4821).Depth());
    m_Score.ClickAll();
    EXPECT_TRUE(m_Score.FindNode(4830).IsActive());
    EXPECT_GT(m_Score.FindNode(4821).Depth(), m_Score.FindNode(4823).Depth());
}

TEST_F(ScoreWindowTest, ThePoolReusesFreedRowsAndMakesNewOnesFromTheTemplate) {
    ScoreSlot& first = m_Score.GetEmptySlot();
    ScoreSlot& second = m_Score.GetEmptySlot();
    EXPECT_NE(&first, &second);
    EXPECT_TRUE(first.GetNode().IsActive());
    EXPECT_FALSE(m_Score.FindNode(4839).IsActive());
    m_Score.ClearList();
    EXPECT_FALSE(first.m_isUse);
    EXPECT_FALSE(second.GetNode().IsActive());
    // Both references are held while the pool grows and is cleared, so slots have to keep their
    // addresses; the first one freed is handed out again.
    EXPECT_EQ(&m_Score.GetEmptySlot(), &first);
}

TEST(ModeHub, OnlyTheButtonsOfInstalledWindowsOpenSomething) {
    TestClient game;
    ArenaWindow& hub = *Main::m_ArenaWindow;
    // An earlier text of the lobby does not stay over the hub, which covers the whole screen.
    ShowText("Power +1");
    game.Play(0.1f);
    hub.OpenWindow();
    game.Play(0.5f);
    EXPECT_FALSE(game.Shows("Power +1"));
    EXPECT_EQ(hub.m_TabBtns[0], &hub.Find<Button>(ArenaButtonId(ArenaWindowOpenType::DayDungeon)));
    game.Click(ArenaButtonId(ArenaWindowOpenType::DayDungeon));
    EXPECT_TRUE(Main::m_DayDungeonWindow->m_isVisible);
    EXPECT_TRUE(hub.m_isVisible);
    // The hub is not opened again between the clicks: it stays visible beneath the window that the
    // previous click brought up.
    game.Click(ArenaButtonId(ArenaWindowOpenType::Azit));
    EXPECT_TRUE(Main::m_AzitMapWindow->m_isVisible);
    game.Click(ArenaButtonId(ArenaWindowOpenType::ServerBattle));
    EXPECT_TRUE(Main::m_ServerBattleMapWindow->m_isVisible);
    game.Click(ArenaButtonId(ArenaWindowOpenType::Server5WinBattle));
    EXPECT_TRUE(Main::m_Server5WinBattleMapWindow->m_isVisible);
}

}  // namespace
}  // namespace crownlane
