/*
 * Plays several accounts against one server to check friend requests, searches, greetings and
 * mails from both sides. The server object acts for one player at a time, so a test switches the
 * caller by logging in, sends a command, then switches again to see what the other player has.
 * Seeded players also make friends and ask for friendship as the clock moves, so most checks
 * filter them out or keep the clock still. Refusals are told apart by their result codes.
 */
#include <gtest/gtest.h>

#include "base/Format.h"
#include "server/core/Economy.h"
#include "tests/support/TestServer.h"

namespace crownlane::server {
namespace {

constexpr int kFriendKind = 0;
constexpr int kRequestKind = 1;

/// The newcomers "ann", "bob" and "cid", named so that searches find them.
class FriendCommands : public ::testing::Test {
protected:
    // Logging in creates the accounts, and each name gets the same beginning, which lets one
    // search match all three: "ann" becomes "Friendlyann".
    void SetUp() override {
        for (const char* name : {"ann", "bob", "cid"}) {
            const int id = As(name);
            m_Server.Arrange([name](Call& call) { call.account.m_NickName = std::string("Friendly") + name; });
            m_IDs[name] = id;
        }
    }

    // Changes who is calling: whatever is sent or arranged next acts on this player until another
    // login.
    int As(const std::string& signInID) {
        m_Server.Login(signInID);
        return m_Server.m_UserID;
    }

    std::vector<int> Ids(const ReplyPacket& reply) {
        std::vector<int> ids;
        reply.ForEachRow([&ids](const ReplyRow& row) { ids.push_back(row.Int(0)); });
        return ids;
    }
    // The empty ID array and the clan index of -1 leave the friend type to choose the rows.
    std::vector<int> OfKind(int kind) {
        return Ids(m_Server.Send("otheruserinfo", {{"OtherUserIDArray", ""}, {"ClanIndex", -1}, {"FriendType", kind}}));
    }
    // at() throws on a name outside the map, so this serves for the three newcomers as targets,
    // though anyone may be the caller.
    ReplyPacket Friend(const std::string& command, const std::string& other) {
        return m_Server.Send(command, {{"FriendID", m_IDs.at(other)}});
    }
    // Leaves bob as the caller, so tests switch to the player they need afterwards. A failed
    // ASSERT here ends this helper but not the test that called it.
    void BefriendAnnAndBob() {
        As("ann");
        ASSERT_TRUE(Friend("requestfriend", "bob").IsOk());
        As("bob");
        ASSERT_TRUE(Friend("addfriend", "ann").IsOk());
    }
    /// The seeded players' requests stay out of the way when only seconds pass.
    bool IsReal(int id) const {
        // The map is keyed by name, so finding a number means looking through its values.
        return std::ranges::any_of(m_IDs, [id](const auto& entry) { return entry.second == id; });
    }
    std::vector<int> Real(int kind) {
        std::vector<int> ids = OfKind(kind);
        std::erase_if(ids, [this](int id) { return !IsReal(id); });
        return ids;
    }
    std::vector<int> RealRequests() { return Real(kRequestKind); }
    /// Leaves out the seeded friends each account starts with.
    std::vector<int> RealFriends() { return Real(kFriendKind); }

    TestServer m_Server;
    // Tests also read this with [], which adds a 0 for an unknown name instead of failing.
    std::map<std::string, int> m_IDs;
};

TEST_F(FriendCommands, AnAcceptedRequestMakesBothFriendsUntilOneRemovesTheOther) {
    As("ann");
    const ReplyPacket asked = Friend("requestfriend", "bob");
    ASSERT_TRUE(asked.IsOk());
    EXPECT_EQ(asked.Row().Int(0), m_IDs["bob"]);
    EXPECT_EQ(asked.Row().Text(1), "Friendlybob");

    As("bob");
    EXPECT_EQ(RealRequests(), std::vector{m_IDs["ann"]});
    // The login reply must list the same waiting request in its text form as the friend list
    // command does in rows.
    EXPECT_EQ(m_Server.Login("bob").m_FriendRequests, WireText(std::vector{m_IDs["ann"]}));
    const ReplyPacket accepted = Friend("addfriend", "ann");
    ASSERT_TRUE(accepted.IsOk());
    EXPECT_EQ(accepted.Row().Text(1), "Friendlyann");
    EXPECT_EQ(accepted.Row().Size(), 22u);
    EXPECT_TRUE(RealRequests().empty());
    EXPECT_EQ(RealFriends(), std::vector{m_IDs["ann"]});
    EXPECT_TRUE(m_Server.Refuses("addfriend", {{"FriendID", m_IDs["ann"]}})) << "the request is used up";

    // The friendship has to be there after a restart, and on the side of the one who asked as
    // well.
    m_Server.Restart();
    As("ann");
    EXPECT_EQ(RealFriends(), std::vector{m_IDs["bob"]});
    EXPECT_TRUE(m_Server.Login("ann").m_Friends.ends_with("," + WireText(m_IDs["bob"]))) << "after the seeded ones";
    // One side removes, and the check as bob below shows that the other side loses the friend too.
    const ReplyPacket removed = Friend("removefriend", "bob");
    ASSERT_TRUE(removed.IsOk());
    EXPECT_EQ(removed.Row().Int(1), m_IDs["bob"]);
    EXPECT_TRUE(RealFriends().empty());
    As("bob");
    EXPECT_TRUE(RealFriends().empty());
}

TEST_F(FriendCommands, AFriendWhoPlaysOnIsSeenAsHereJustNowNotAtHisLogin) {
    BefriendAnnAndBob();
    As("ann");
    // Moving the clock 33 minutes past the login separates the two times, so a row that still
    // showed the login would not match.
    m_Server.m_Clock.Advance(33.0 * 60);
    OfKind(kFriendKind);  // any request of his, long after his login
    const auto played = static_cast<int>(m_Server.m_Clock.Now());
    As("bob");
    // Stays 0 if ann's row is missing, which fails the comparison below.
    int seen = 0;
    m_Server.Send("otheruserinfo", {{"OtherUserIDArray", ""}, {"ClanIndex", -1}, {"FriendType", kFriendKind}})
        .ForEachRow([&](const ReplyRow& row) {
            if (row.Int(0) == m_IDs["ann"]) seen = row.Int(11);
        });
    EXPECT_EQ(seen, played);
}

TEST_F(FriendCommands, ForgedRequestsAreRefusedWithNothingChanged) {
    // The cases rest on this state: ann and bob are friends, and cid's request waits with ann.
    BefriendAnnAndBob();
    As("cid");
    ASSERT_TRUE(Friend("requestfriend", "ann").IsOk());
    struct Case {
        const char* m_Name;
        const char* m_Caller;
        const char* m_Command;
        int m_FriendID;
        // The expected result code. In these cases "13" means that a friendship or a waiting
        // request already ties the two, whichever of them asked, and "0" covers the other
        // refusals.
        const char* m_Code;
    };
    const std::vector<Case> cases{
        {"accepting a request never made", "ann", "addfriend", m_IDs["bob"], "0"},
        {"accepting one's own request", "cid", "addfriend", m_IDs["ann"], "0"},
        {"asking oneself", "ann", "requestfriend", m_IDs["ann"], "0"},
        {"asking a friend", "ann", "requestfriend", m_IDs["bob"], "13"},
        {"asking twice", "cid", "requestfriend", m_IDs["ann"], "13"},
        {"asking one who asked", "ann", "requestfriend", m_IDs["cid"], "13"},
        {"asking nobody", "ann", "requestfriend", 999'999, "0"},
        {"removing a stranger", "cid", "removefriend", m_IDs["bob"], "0"},
    };
    for (const Case& forged : cases) {
        As(forged.m_Caller);
        EXPECT_TRUE(m_Server.Refuses(forged.m_Command, {{"FriendID", forged.m_FriendID}}, forged.m_Code))
            << forged.m_Name;
    }
    // The friendship and the waiting request from before the cases must both still be there.
    As("bob");
    EXPECT_EQ(RealFriends(), std::vector{m_IDs["ann"]});
    As("ann");
    EXPECT_EQ(RealRequests(), std::vector{m_IDs["cid"]});
}

TEST_F(FriendCommands, FriendsAreThirtyASide) {
    As("bob");
    // Fills bob's list directly with the numbers from 1000 on, which spares making that many
    // accounts.
    m_Server.Arrange([](Call& call) {
        for (int i = 0; i < kMaxFriends; ++i) call.account.m_Friendships.m_Friends.push_back(1000 + i);
    });
    // A full list refuses with "12" on either side: bob cannot ask, and below ann cannot ask him.
    EXPECT_TRUE(m_Server.Refuses("requestfriend", {{"FriendID", m_IDs["ann"]}}, "12"));
    As("ann");
    EXPECT_TRUE(m_Server.Refuses("requestfriend", {{"FriendID", m_IDs["bob"]}}, "12"));
    ASSERT_TRUE(Friend("requestfriend", "cid").IsOk());
    As("bob");
    // The command would refuse a request to or from a full player, so it is written in by hand.
    // This shows that accepting checks the limit for itself.
    m_Server.Arrange([this](Call& call) { call.account.m_Friendships.m_Requests.push_back({m_IDs["cid"], 0}); });
    EXPECT_TRUE(m_Server.Refuses("addfriend", {{"FriendID", m_IDs["cid"]}}, "12"));
    As("ann");
    // Ann has sent a request but received none, so there is nothing to clear and the result is
    // "-2". Cid, who holds her request, can clear his.
    EXPECT_EQ(m_Server.Send("removeallfriendrequest").m_Result, "-2");
    As("cid");
    EXPECT_TRUE(m_Server.Send("removeallfriendrequest").IsOk());
    EXPECT_TRUE(RealRequests().empty());
}

TEST_F(FriendCommands, NoMoreRequestsWaitThanTheFriendsCapThatTheLoginSends) {
    const int cap = m_Server.Login("asker 0").m_MaxFriends;
    ASSERT_EQ(cap, kMaxFriends);
    // Ten askers more than the limit: the first kMaxFriends get "1" and the last ten get "12".
    for (int asker = 0; asker < cap + 10; ++asker) {
        As(Format("asker {0}", asker));
        const ReplyPacket reply = Friend("requestfriend", "ann");
        EXPECT_EQ(reply.m_Result, asker < cap ? "1" : "12") << asker;
    }
    As("ann");
    EXPECT_EQ(m_Server.Me().m_Friendships.m_Requests.size(), static_cast<size_t>(cap));
    // The askers are not in the fixture's map, so the unfiltered list is counted. The clock has
    // not moved, so no seeded player's request is among them.
    EXPECT_EQ(OfKind(kRequestKind).size(), static_cast<size_t>(cap));
}

TEST_F(FriendCommands, SearchAndRecommendationsFindStrangersOnly) {
    As("ann");
    ASSERT_TRUE(Friend("requestfriend", "bob").IsOk());
    const auto search = [this](const std::string& part) {
        return Ids(m_Server.Send("searchfriend", {{"FriendName", part}}));
    };
    // Case does not matter: the capitals still match "Friendlycid", and the last letter rules out
    // the other two.
    EXPECT_EQ(search("FRIENDLYC"), std::vector{m_IDs["cid"]});
    // Bob is still found although ann has already asked him, while the recommendations below leave
    // him out.
    EXPECT_EQ(search("friendly").size(), 2u) << "all but the caller";
    EXPECT_EQ(m_Server.Send("searchfriend", {{"FriendName", "nobody like this"}}).m_Result, "-2");

    const std::vector<int> recommended = Ids(m_Server.Send("getrecommandfriendlist"));
    EXPECT_EQ(recommended.size(), 10u);
    for (const int id : {m_IDs["ann"], m_IDs["bob"]}) EXPECT_EQ(std::ranges::count(recommended, id), 0) << id;
}

TEST_F(FriendCommands, AGreetingIsStoredCleanAndWithinTheNameRules) {
    As("ann");
    // The outer blanks, the ampersand and the backquote go, but the blanks on both sides of the
    // ampersand stay, which gives two blanks after "Hi".
    const ReplyPacket changed = m_Server.Send("changefriendmessage", {{"Message", " Hi & wel`come "}});
    ASSERT_TRUE(changed.IsOk());
    EXPECT_EQ(changed.Row().Text(1), "Hi  welcome");
    EXPECT_EQ(m_Server.Login("ann").m_FriendMessage, "Hi  welcome");
    // Forty letters are the longest greeting accepted and 41 are refused. The other refused text
    // is short, so its wording is what counts.
    EXPECT_TRUE(m_Server.Send("changefriendmessage", {{"Message", std::string(40, 'x')}}).IsOk());
    for (const std::string& refused : {std::string(41, 'x'), std::string("I am admin")}) {
        EXPECT_TRUE(m_Server.Refuses("changefriendmessage", {{"Message", refused}})) << refused;
    }
}

TEST_F(FriendCommands, SeededPlayersAnswerAfterAMinuteAndAskNewcomersOnTheirOwn) {
    As("ann");
    EXPECT_TRUE(OfKind(kRequestKind).empty());
    // A newcomer could be recommended too, so the next line makes sure that this one is seeded.
    const int seeded = Ids(m_Server.Send("getrecommandfriendlist")).back();
    ASSERT_FALSE(IsReal(seeded));
    ASSERT_TRUE(m_Server.Send("requestfriend", {{"FriendID", seeded}}).IsOk());
    const size_t starting = OfKind(kFriendKind).size();
    // The answer comes at sixty seconds exactly: at 59 the friend is missing, at 60 there is one
    // friend more.
    m_Server.m_Clock.Advance(59);
    EXPECT_EQ(std::ranges::count(OfKind(kFriendKind), seeded), 0);
    m_Server.m_Clock.Advance(1);
    EXPECT_EQ(std::ranges::count(OfKind(kFriendKind), seeded), 1);
    EXPECT_EQ(OfKind(kFriendKind).size(), starting + 1);

    // Sixty seconds have passed, and 119 more make 179, one short of the three minutes at which
    // the first seeded player asks.
    m_Server.m_Clock.Advance(3 * 60 - 61);
    EXPECT_TRUE(OfKind(kRequestKind).empty());
    m_Server.m_Clock.Advance(1);
    ASSERT_EQ(OfKind(kRequestKind).size(), 1u);
    m_Server.m_Clock.Advance(30 * 60);
    EXPECT_EQ(OfKind(kRequestKind).size(), 2u);
    // Five more half hours could bring five requests, but the list stops at three.
    m_Server.m_Clock.Advance(5 * 30 * 60);
    const std::vector<int> askers = OfKind(kRequestKind);
    EXPECT_EQ(askers.size(), 3u) << "no more while three wait";
    EXPECT_EQ(std::ranges::count(askers, seeded), 0);
    // Accepting one leaves two waiting, so there is room again, and the next half hour brings the
    // count back to three.
    ASSERT_TRUE(m_Server.Send("addfriend", {{"FriendID", askers.front()}}).IsOk());
    m_Server.m_Clock.Advance(30 * 60);
    EXPECT_EQ(OfKind(kRequestKind).size(), 3u);
}

/// The seeded friends each account starts with stand nearest its strength, and come with their full rows.
TEST(StartingFriends, ANewcomerHasSixAndAVeteranEight) {
    for (const auto& [player, count] : {std::pair{TestServer::kNewcomer, 6u}, std::pair{TestServer::kVeteran, 8u}}) {
        TestServer server(player);
        server.Login();
        const int mine = server.Me().m_Decks.m_BattleRating;
        // Returns how far each listed player's strength lies from the caller's, in either
        // direction, and checks on the way that each row names a party.
        const auto gaps = [&server, mine](const std::string& command, TestServer::Keys keys) {
            std::vector<int> found;
            server.Send(command, keys).ForEachRow([&found, mine](const ReplyRow& row) {
                EXPECT_FALSE(row.Text(14).empty()) << "the party";
                found.push_back(std::abs(row.Int(13) - mine));
            });
            return found;
        };
        const std::vector<int> friends =
            gaps("otheruserinfo", {{"OtherUserIDArray", ""}, {"ClanIndex", -1}, {"FriendType", kFriendKind}});
        ASSERT_EQ(friends.size(), count) << player;
        const std::vector<int> strangers = gaps("getrecommandfriendlist", {});
        ASSERT_FALSE(strangers.empty());
        // The friend furthest in strength may be no further away than the closest recommended
        // stranger. A tie passes.
        EXPECT_LE(std::ranges::max(friends), std::ranges::min(strangers)) << "the nearest in strength";
        // A second login after a restart must find the same count, or the seeding has run again.
        server.Restart();
        server.Login();
        EXPECT_EQ(server.Me().m_Friendships.m_Friends.size(), count) << "seeded once";
    }
}

TEST_F(FriendCommands, AMailTakesTheRubiesToAFriendWhoClaimsThemOnce) {
    BefriendAnnAndBob();
    As("ann");
    const std::int64_t before = m_Server.Me().Rubies();
    const ReplyPacket sent = m_Server.Send(
        "sendmail", {{"FriendUserID", m_IDs["bob"]}, {"Message", "For you & `me"}, {"PresentJewelCnt", 100}});
    ASSERT_TRUE(sent.IsOk());
    EXPECT_EQ(sent.Row().Int(1), before - 100);

    As("bob");
    // The mail just sent is the last in the box, after any that bob already had.
    const Mail mail = m_Server.Me().m_Mails.back();
    EXPECT_EQ(mail.m_From, "Friendlyann");
    // The ampersand and the backquote are dropped, which leaves two blanks in the middle.
    EXPECT_EQ(mail.m_Message, "For you  me");
    EXPECT_EQ(mail.m_Amount, 100);
    const std::int64_t bobs = m_Server.Me().Rubies();
    // The replies are not checked, because the balance tells: two claims must add 100 rubies, not
    // 200.
    for (int claim = 0; claim < 2; ++claim) {
        m_Server.Send("getmailboxreward", {{"MailUniqueIndexArray", mail.m_UniqueIndex}});
    }
    EXPECT_EQ(m_Server.Me().Rubies(), bobs + 100);
}

TEST_F(FriendCommands, ForgedMailsAreRefusedWithNothingLost) {
    BefriendAnnAndBob();
    As("ann");
    const std::int64_t rubies = m_Server.Me().Rubies();
    const int otherWorld = m_IDs["bob"] + 100'000;  // the same number on the next world
    struct Case {
        const char* m_Name;
        int m_To;
        std::string m_Message;
        std::int64_t m_Rubies;
    };
    // Each case has one thing wrong and the rest in order, so its refusal points at one rule. A
    // message of a single blank counts as empty.
    for (const Case& forged : std::vector<Case>{{"to oneself", m_IDs["ann"], "hi", 1},
                                                {"to a stranger", m_IDs["cid"], "hi", 1},
                                                {"to another world", otherWorld, "hi", 1},
                                                {"more than one has", m_IDs["bob"], "hi", rubies + 1},
                                                {"a negative present", m_IDs["bob"], "hi", -1},
                                                {"an empty message", m_IDs["bob"], " ", 0},
                                                {"a bad word", m_IDs["bob"], "fuck", 0}}) {
        EXPECT_TRUE(m_Server.Refuses(
            "sendmail",
            {{"FriendUserID", forged.m_To}, {"Message", forged.m_Message}, {"PresentJewelCnt", forged.m_Rubies}}))
            << forged.m_Name;
    }
    As("bob");
    // Looks from the receiving side and goes by the sender's name, since bob's box may hold other
    // mails.
    EXPECT_TRUE(
        std::ranges::none_of(m_Server.Me().m_Mails, [](const Mail& mail) { return mail.m_From == "Friendlyann"; }));
}

}  // namespace
}  // namespace crownlane::server
