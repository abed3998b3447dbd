/*
 * Writes and polls the normal, cross-server and clan chats through a test server and compares the
 * rows that come back. A poll sends the time of the last line seen and gets the lines after it, so
 * the tests keep a time, write, and poll again from there. The clock moves only when a test
 * advances it, so lines written in a row share one second of the world's clock. Signing in as
 * someone else changes who the later commands speak for, while the chat stores stay the same.
 */
#include <gtest/gtest.h>

#include "server/core/Backend.h"
#include "server/social/ChatLog.h"
#include "tests/support/TestServer.h"

namespace crownlane::server {
namespace {

// One row of a chat reply: columns 0, 1 and 2 in that order. The sender is text because it is a
// user id in the normal chat and a clan index in the clan chat.
struct Line {
    std::string m_Sender;
    std::int64_t m_Time;
    std::string m_Message;
};

class ChatCommands : public ::testing::Test {
protected:
    // Keeps the rows in the order the server sent them, since several tests check that order. The
    // address chooses where the command goes, and 0 is the default world. A refused poll fails the
    // test here, so an empty result means an accepted poll without rows.
    std::vector<Line> Poll(const std::string& command, TestServer::Keys keys, int address = 0) {
        std::vector<Line> lines;
        const ReplyPacket reply = m_Server.Send(command, keys, address);
        EXPECT_TRUE(reply.IsOk()) << command;
        reply.ForEachRow([&lines](const ReplyRow& row) { lines.push_back({row.Text(0), row.Long(1), row.Text(2)}); });
        return lines;
    }
    // The time is exclusive: a poll from the newest line's own time finds nothing.
    std::vector<Line> Normal(std::int64_t after, int channel = 0) {
        return Poll("getnormalchat", {{"LastMessageTime", after}, {"Channel", channel}});
    }
    std::int64_t Now() const { return static_cast<std::int64_t>(m_Server.m_Clock.Now()); }
    ReplyPacket Say(const std::string& message, int channel = 0) {
        return m_Server.Send("addnormalchat", {{"Channel", channel}, {"Message", message}});
    }
    /// The veteran sits in a seeded clan.
    int MyClan() {
        // Asks with index 0 and takes the caller's real clan index from the first column.
        const ReplyPacket clan = m_Server.Send("myclaninfo", {{"ClanIndex", 0}});
        EXPECT_TRUE(clan.IsOk());
        return clan.Row().Int(0);
    }
    // Signs in at the given world, then stores the new user id and key by hand so that later sends
    // speak for that player.
    void LoginOnWorld(const std::string& id, int world) {
        const LoginReply reply = LoginReply::Read(m_Server.Send("login", {{"GoogleID", id}}, world).Row());
        m_Server.m_UserID = std::stoi(reply.m_UserID);
        m_Server.m_LoginKey = reply.m_LoginKey;
    }

    TestServer m_Server{TestServer::kVeteran};
};

TEST_F(ChatCommands, AFirstPollFindsTheLastDaysSeededLinesNewestFirstAndLaterPollsOnlyNewerOnes) {
    const std::vector<Line> first = Normal(Now() - kSecondsPerDay);
    // At about one line each two minutes a day holds some 700 lines, so a first poll gets just the
    // newest fifty of them.
    ASSERT_EQ(first.size(), 50u);
    // Strictly falling times mean that no two lines share one. A client that asks for what follows
    // its last time therefore neither misses a line nor gets one twice.
    for (size_t i = 1; i < first.size(); ++i) EXPECT_GT(first[i - 1].m_Time, first[i].m_Time);
    EXPECT_NE(first.front().m_Message.find("[FFD766]"), std::string::npos) << "formatted as a client writes it";
    EXPECT_TRUE(Normal(first.front().m_Time).empty());

    // 600 seconds at a line each two minutes make about five lines; the bounds of three and six
    // leave room for uneven gaps.
    m_Server.m_Clock.Advance(10 * 60);
    const std::vector<Line> later = Normal(first.front().m_Time);
    EXPECT_GE(later.size(), 3u) << "about one line each two minutes";
    EXPECT_LE(later.size(), 6u);
}

TEST_F(ChatCommands, LinesOfOneSecondGetRisingTimesAndChannelZeroReadsEveryChannel) {
    // Remembers the newest seeded line, so that the polls below return just the three lines
    // written here.
    const std::int64_t seen = Normal(Now() - kSecondsPerDay).front().m_Time;
    // The clock stands still over these three lines, so the store itself has to give them rising
    // times. The first goes to channel 7 and the others to channel 0.
    ASSERT_TRUE(Say("one", 7).IsOk());
    ASSERT_TRUE(Say("two").IsOk());
    // The two separators would otherwise let a message add a column or a row to the reply that
    // carries it.
    ASSERT_TRUE(Say("&forged`row").IsOk());
    const std::vector<Line> all = Normal(seen);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].m_Message, "forgedrow") << "separators are dropped";
    EXPECT_GT(all[0].m_Time, all[1].m_Time);
    EXPECT_GT(all[1].m_Time, all[2].m_Time);
    EXPECT_EQ(all[2].m_Sender, std::to_string(m_Server.m_UserID));
    const std::vector<Line> seventh = Normal(seen, 7);
    ASSERT_EQ(seventh.size(), 1u);
    EXPECT_EQ(seventh[0].m_Message, "one");
}

TEST_F(ChatCommands, ABanMutesThatSenderForTheCallerOnly) {
    const std::vector<Line> lines = Normal(Now() - kSecondsPerDay);
    const std::string sender = lines.front().m_Sender;
    // The ban names the sender by the id shown in the chat row. The lines stay stored and are left
    // out of this caller's polls.
    ASSERT_TRUE(m_Server.Send("banchat", {{"BanUserID", sender}}).IsOk());
    EXPECT_TRUE(m_Server.Refuses("banchat", {{"BanUserID", sender}}, "2")) << "a repeat";
    EXPECT_TRUE(m_Server.Refuses("banchat", {{"BanUserID", m_Server.m_UserID}}, "2")) << "oneself";
    for (const Line& line : Normal(Now() - kSecondsPerDay)) EXPECT_NE(line.m_Sender, sender);

    // Made-up ids push the oldest out: the sender is heard again, and may be muted again.
    for (size_t id = 1; id < kMostMuted; ++id) ASSERT_TRUE(m_Server.Send("banchat", {{"BanUserID", id}}).IsOk());
    // The sender and the made-up ids 1 to kMostMuted - 1 fill the list exactly, so nobody has been
    // pushed out yet and the sender is still muted.
    for (const Line& line : Normal(Now() - kSecondsPerDay)) EXPECT_NE(line.m_Sender, sender);
    // One id more than the list holds pushes out the sender, who was muted first.
    ASSERT_TRUE(m_Server.Send("banchat", {{"BanUserID", kMostMuted}}).IsOk());
    // The clock has not moved, so the newest line is the same one as at the start of the test.
    EXPECT_EQ(Normal(Now() - kSecondsPerDay).front().m_Sender, sender);
    // A repeat is refused only while the id is still listed, so this refusal proves that one id
    // alone was dropped.
    EXPECT_TRUE(m_Server.Refuses("banchat", {{"BanUserID", 1}}, "2")) << "the second oldest is kept";
    EXPECT_TRUE(m_Server.Send("banchat", {{"BanUserID", sender}}).IsOk());

    // The mute list belongs to the account: another player still hears a sender whom the first one
    // has just muted again.
    m_Server.Login("other");
    EXPECT_EQ(Normal(Now() - kSecondsPerDay).front().m_Sender, sender);
}

TEST_F(ChatCommands, TheCrossServerStoreIsOneForAllWorlds) {
    // Both players send to this same address, though they signed in on different worlds.
    const int address = kFiveWinAddress;
    ASSERT_TRUE(m_Server.Send("addserverchat", {{"Channel", 0}, {"Message", "(Amber) hello"}}, address).IsOk());
    LoginOnWorld("far", 2);
    // A cross-server line needs 10,000 experience, which a new player lacks.
    m_Server.Arrange([](Call& call) { call.account.m_Progress.m_Exp = 10'000; });
    ASSERT_TRUE(m_Server.Send("addserverchat", {{"Channel", 0}, {"Message", "(Coral) hi"}}, address).IsOk());
    const std::vector<Line> lines = Poll("getserverchat", {{"LastMessageTime", Now() - 60}, {"Channel", 0}}, address);
    // Seeded lines may fall within the last minute too, hence at least two. The two written here
    // are the newest and come first.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0].m_Message, "(Coral) hi");
    EXPECT_EQ(lines[1].m_Message, "(Amber) hello");
    const auto seeded = Poll("getserverchat", {{"LastMessageTime", Now() - kSecondsPerDay}, {"Channel", 0}}, address);
    EXPECT_EQ(seeded.size(), 50u);
    // Empty brackets would mean that a seeded line was written without the name of a world.
    for (const Line& line : seeded) {
        EXPECT_FALSE(line.m_Message.starts_with("()")) << "a seeded line names its sender's world: " << line.m_Message;
    }
}

TEST_F(ChatCommands, AClanChannelIsItsMembersAndTheTickerReadsItOldestFirst) {
    const int clan = MyClan();
    EXPECT_FALSE(Poll("getclanchat", {{"ClanIndex", clan}, {"LastMessageTime", Now() - kSecondsPerDay}}).empty())
        << "the seeded members have spoken";
    // Taken before writing, so that the polls below leave out what the seeded members said
    // earlier.
    const std::int64_t start = Now();
    for (const char* message : {"first", "second"}) {
        ASSERT_TRUE(m_Server.Send("addclanchat", {{"Message", message}, {"ClanIndex", clan}}).IsOk());
    }
    // A poll returns lines later than its time, so one second is taken off to include lines
    // written in the starting second itself.
    const TestServer::Keys keys{{"ClanIndex", clan}, {"LastMessageTime", start - 1}};
    const auto newest = Poll("getclanchat", keys);
    // The same keys give the same two lines in the opposite order.
    const auto oldest = Poll("getclanchat2", keys);
    ASSERT_EQ(newest.size(), 2u);
    EXPECT_EQ(newest[0].m_Message, "second");
    EXPECT_EQ(oldest[0].m_Message, "first");
    EXPECT_EQ(newest[0].m_Sender, std::to_string(clan)) << "a clan row names its clan";

    // The poll of a non-member is accepted but has no rows, unlike a write from him, which is
    // refused.
    m_Server.Login("stranger");
    EXPECT_TRUE(Poll("getclanchat", keys).empty()) << "no rows for one who is not a member";
}

TEST_F(ChatCommands, ForgedChatRequestsAreRefusedWithNothingWritten) {
    const int clan = MyClan();
    const std::int64_t start = Now();
    struct Case {
        const char* m_What;
        const char* m_Command;
        int m_Address;
        std::vector<std::pair<std::string, std::string>> m_Keys;
    };
    // One letter more than a hundred.
    const std::string longLine(101, 'a');
    // The line " & " counts as empty, because dropping the separator leaves nothing but blanks.
    // The foreign clan is 2 when the caller's own is 1, and otherwise 1, so it is never his own.
    const std::vector<Case> cases{
        {"a line of 101 letters", "addnormalchat", 0, {{"Channel", "0"}, {"Message", longLine}}},
        {"a bad word", "addnormalchat", 0, {{"Channel", "0"}, {"Message", "you idiot"}}},
        {"an empty line", "addnormalchat", 0, {{"Channel", "0"}, {"Message", " & "}}},
        {"a line to another clan",
         "addclanchat",
         0,
         {{"Message", "hi"}, {"ClanIndex", std::to_string(clan == 1 ? 2 : 1)}}},
        {"a cross-server line under 10,000 experience",
         "addserverchat",
         kFiveWinAddress,
         {{"Channel", "0"}, {"Message", "hi"}}},
    };
    // One point short of the 10,000 needed, so the cross-server case is refused for its
    // experience.
    m_Server.Arrange([](Call& call) { call.account.m_Progress.m_Exp = 9'999; });
    for (const Case& forged : cases) {
        // Builds the packet by hand in sending order: command and user, then the keys of the case,
        // then the sign-in keys. The sign-in is genuine, so the refusal is due to the chat line
        // itself.
        RequestPacket request;
        request.Add(RequestKey::kCommand, forged.m_Command).Add(RequestKey::kUserID, m_Server.m_UserID);
        for (const auto& [key, value] : forged.m_Keys) request.Add(key, value);
        request.Add(RequestKey::kLoginUserID, m_Server.m_UserID).Add(RequestKey::kLoginKey, m_Server.m_LoginKey);
        EXPECT_EQ(m_Server.m_Backend->Answer(forged.m_Address, request).m_Result, "0") << forged.m_What;
    }
    m_Server.Login("stranger");
    EXPECT_TRUE(m_Server.Refuses("addclanchat", {{"Message", "hi"}, {"ClanIndex", clan}})) << "a non-member";
    // Signs in as the veteran again, since a non-member's poll would be empty whether or not a
    // line had been written.
    m_Server.Login("tester");
    EXPECT_TRUE(Poll("getclanchat", {{"ClanIndex", clan}, {"LastMessageTime", start - 1}}).empty());
    // Seeded senders may have spoken meanwhile, so the check is that none of the lines carries the
    // caller's id.
    for (const Line& line : Normal(start - 1)) EXPECT_NE(line.m_Sender, std::to_string(m_Server.m_UserID));
}

}  // namespace
}  // namespace crownlane::server
