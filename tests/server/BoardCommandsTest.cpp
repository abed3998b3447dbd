/*
 * Tests the notice boards by posting, liking and reading pages as a client does, and comparing
 * what comes back with the account the server holds. The fixture's helpers turn reply rows into
 * plain records, and some deliberately send false data, so a value taken from the request instead
 * of the account shows up. Posts and likes are read back through the page commands, in one test
 * also after a restart.
 */
#include <gtest/gtest.h>

#include "tests/support/TestServer.h"

namespace crownlane::server {
namespace {

// One row of a board. Page fills the members by position, so their order here must match its
// initializer list.
struct Post {
    int m_ID;
    std::string m_NickName;
    int m_Rating;
    std::string m_Message;
    int m_Likes;
    std::string m_Party;
    std::string m_Heroes;
};

/// The veteran "tester" may post; the deck board and the comment board of the first hero have seeded posts.
class BoardCommands : public ::testing::Test {
protected:
    // The line count tells how many posts to skip, so 0 gives the first page. Sort type 0 orders
    // by likes and 1 puts the latest first. Rows of the comment board are not read for a party or
    // heroes, which stay empty.
    std::vector<Post> Page(int lineCount, int sortType, bool deck = true, int kind = 0, int key = 0) {
        std::vector<Post> posts;
        const ReplyPacket reply = m_Server.Send(deck ? "getdecknotice" : "getcharnotice", {{"LineCnt", lineCount},
                                                                                           {"NoticeType", kind},
                                                                                           {"CharIndex", key},
                                                                                           {"SortType", sortType},
                                                                                           {"ServerIndex", 0}});
        EXPECT_TRUE(reply.IsOk());
        reply.ForEachRow([&posts, deck](const ReplyRow& row) {
            posts.push_back({row.Int(0), row.Text(1), row.Int(2), row.Text(4), row.Int(5), deck ? row.Text(7) : "",
                             deck ? row.Text(8) : ""});
        });
        return posts;
    }
    std::vector<Post> All(int sortType) {
        std::vector<Post> all;
        // The number of posts gathered so far is the start of the next page, and an empty page
        // ends the loop.
        for (std::vector<Post> page; !(page = Page(static_cast<int>(all.size()), sortType)).empty();) {
            EXPECT_LE(page.size(), 10u);
            all.insert(all.end(), page.begin(), page.end());
        }
        return all;
    }
    // The name, rating, party and heroes sent here are made up. A post that shows any of them was
    // built from the request and not from the account.
    ReplyPacket PostDeck(const std::string& message, const std::string& nickName = "x") {
        return m_Server.Send("adddecknotice", {{"NoticeType", 0},
                                               {"UserNickName", nickName},
                                               {"BattleRating", 999999},
                                               {"Message", message},
                                               {"CurSelectedChar", "9,8,7,6"},
                                               {"Char4Infos", "forged"},
                                               {"ServerIndex", 0}});
    }
    // The user index is the same for every player, so the likes can be told apart only by who is
    // logged in.
    ReplyPacket Like(int id) {
        return m_Server.Send("decknoticerecom", {{"NoticeID", id}, {"ServerIndex", 0}, {"UserIndex", 1}});
    }

    // Each test gets its own fixture, and with it a fresh server without the posts and likes of
    // the others.
    TestServer m_Server{TestServer::kVeteran};
};

TEST_F(BoardCommands, SeededPostsShowRealTeamsInAStableOrderPageByPage) {
    const std::vector<Post> byLikes = All(0);
    ASSERT_GT(byLikes.size(), 10u) << "more than a page";
    // Neighbours may be equal but must never rise, also across the border of two pages.
    for (size_t i = 1; i < byLikes.size(); ++i) EXPECT_GE(byLikes[i - 1].m_Likes, byLikes[i].m_Likes);
    std::set<int> ids;
    for (const Post& post : byLikes) {
        EXPECT_TRUE(ids.insert(post.m_ID).second) << "no post on two pages";
        // Each hero's text ends with a bar, which makes four, while the party's numbers have
        // commas between them, which makes three.
        EXPECT_EQ(std::ranges::count(post.m_Heroes, '|'), 4) << "four heroes";
        EXPECT_EQ(std::ranges::count(post.m_Party, ','), 3);
    }
    // The order must not change how many posts there are.
    EXPECT_EQ(All(1).size(), byLikes.size());
    for (const CharTable& hero : m_Server.Tables().m_CHT) {
        // The table also holds characters that are not heroes, and those are not expected to have
        // comments.
        if (!hero.IsHero()) continue;
        EXPECT_FALSE(Page(0, 0, false, 0, hero.m_Index).empty()) << "comments on hero " << hero.m_Index;
    }
    EXPECT_TRUE(m_Server.Refuses(
        "getcharnotice", {{"LineCnt", 0}, {"NoticeType", 1}, {"CharIndex", -5}, {"SortType", 0}, {"ServerIndex", 0}}))
        << "a key that is no board";
}

TEST_F(BoardCommands, APostIsTheAuthorsOwnAndComesFirstInTheLatestOrder) {
    const Account me = m_Server.Me();
    ASSERT_TRUE(PostDeck("Try &my` team").IsOk());
    const Post newest = Page(0, 1).front();
    // The signs & and ` would end a row or a field in the reply, so they are taken out and the
    // rest of the message stays.
    EXPECT_EQ(newest.m_Message, "Try my team");
    EXPECT_EQ(newest.m_NickName, me.m_NickName);
    EXPECT_EQ(newest.m_Rating, me.m_Decks.m_BattleRating);
    EXPECT_EQ(newest.m_Heroes, me.Char4Infos());
    EXPECT_EQ(newest.m_Party, WireText(me.m_Decks.m_Party));

    ASSERT_TRUE(Like(newest.m_ID).IsOk());
    // The author may like his own post, but just once.
    EXPECT_EQ(Like(newest.m_ID).m_Result, "0") << "one like per player and post";
    m_Server.Login("other");
    // The author's like and this one make two.
    EXPECT_EQ(Like(newest.m_ID).Row().Int(1), 2);
    m_Server.Restart();
    // A login is needed again after the restart before the page can be read.
    m_Server.Login("other");
    EXPECT_EQ(Page(0, 1).front().m_Likes, 2) << "likes are stored";
}

TEST_F(BoardCommands, ForgedBoardRequestsAreRefusedWithNothingStored) {
    const int seeded = Page(0, 0).front().m_ID;
    // This like is accepted, so the refusal that follows is for repeating it and not for the post.
    ASSERT_TRUE(Like(seeded).IsOk());
    EXPECT_TRUE(m_Server.Refuses("decknoticerecom", {{"NoticeID", seeded}, {"ServerIndex", 0}, {"UserIndex", 1}}))
        << "a second like";
    EXPECT_TRUE(m_Server.Refuses("decknoticerecom", {{"NoticeID", 123}, {"ServerIndex", 0}, {"UserIndex", 1}}))
        << "a post that does not exist";
    EXPECT_TRUE(m_Server.Refuses("adddecknotice", {{"NoticeType", 0},
                                                   {"UserNickName", "x"},
                                                   {"BattleRating", 1},
                                                   {"Message", "you idiot"},
                                                   {"CurSelectedChar", ""},
                                                   {"Char4Infos", ""},
                                                   {"ServerIndex", 0}}))
        << "a bad word";
    // One point below the limit. This comes after the bad word, because from here on a post would
    // be refused for lack of experience whatever its message says.
    m_Server.Arrange([](Call& call) { call.account.m_Progress.m_Exp = 499'999; });
    EXPECT_TRUE(m_Server.Refuses("adddecknotice", {{"NoticeType", 0},
                                                   {"UserNickName", "x"},
                                                   {"BattleRating", 1},
                                                   {"Message", "hi"},
                                                   {"CurSelectedChar", ""},
                                                   {"Char4Infos", ""},
                                                   {"ServerIndex", 0}}))
        << "under 500,000 experience";
    // The account is still under the limit, and the comment board refuses it as well.
    EXPECT_TRUE(m_Server.Refuses("addcharnotice", {{"NoticeType", 0},
                                                   {"CharIndex", 0},
                                                   {"UserNickName", "x"},
                                                   {"BattleRating", 1},
                                                   {"Message", "hi"},
                                                   {"ServerIndex", 0}}));
}

}  // namespace
}  // namespace crownlane::server
