/*
 * Sends one table of player texts through each command that stores text for others, and compares
 * what can be read back with the expected cleaned form. Each entry of kKinds pairs a storing
 * command with its own way of reading, and Sent joins the two so that a refusal comes out as
 * nullopt. The first test runs the whole table against a fresh server for each kind, so the texts
 * pile up there and a reader has to find the latest one. The second test checks the length bound
 * of the town line against that of open chat.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "server/core/Clan.h"
#include "tests/support/TestServer.h"

namespace crownlane::server {
namespace {

/// A command that stores a text for others to read, and where that text is read back; nothing when it is refused.
struct Kind {
    const char* m_Name;
    // True where a text that cleans to nothing makes the command fail; false where the empty text
    // is accepted and read back as "".
    bool m_EmptyRefused;
    std::function<std::optional<std::string>(TestServer&, const std::string&)> m_Store;
};

std::optional<std::string> Sent(const ReplyPacket& reply, const std::function<std::string()>& read) {
    // The read runs only after an accepted reply, so a reader may count on the stored entry being
    // there, as the calls of back() below do.
    return reply.IsOk() ? std::optional(read()) : std::nullopt;
}

/// The veteran, who may post, leads a seeded clan and has seeded friends.
const Kind kKinds[]{
    {"open chat", true,
     [](TestServer& server, const std::string& text) {
         return Sent(server.Send("addnormalchat", {{"Channel", 0}, {"Message", text}}), [&server] {
             std::string mine;
             server.Send("getnormalchat", {{"LastMessageTime", 0}, {"Channel", 0}})
                 .ForEachRow([&](const ReplyRow& row) {
                     // Takes the player's first row that has text. Earlier texts of the table are
                     // in the same channel, so this relies on the newest row coming first.
                     if (row.Int(0) == server.m_UserID && mine.empty()) mine = row.Text(2);
                 });
             return mine;
         });
     }},
    {"clan chat", true,
     [](TestServer& server, const std::string& text) {
         const int clan = server.Send("myclaninfo", {{"ClanIndex", 0}}).Row().Int(0);
         return Sent(server.Send("addclanchat", {{"ClanIndex", clan}, {"Message", text}}), [&server, clan] {
             // Unlike open chat this takes a single row without matching the sender, so the latest
             // post has to be the one that Row gives.
             return server.Send("getclanchat", {{"ClanIndex", clan}, {"LastMessageTime", 0}}).Row().Text(2);
         });
     }},
    {"clan notice", false,
     [](TestServer& server, const std::string& text) {
         // Kept as a whole row because the change needs both the clan's index and its security
         // code, columns 0 and 2.
         const ReplyRow clan = server.Send("myclaninfo", {{"ClanIndex", 0}}).Row();
         const ReplyPacket reply = server.Send(
             "changeclannotice", {{"ClanIndex", clan.Int(0)}, {"Message", text}, {"ClanSecurityCode", clan.Int(2)}});
         // The clan is asked for again, since the row above was taken before the change.
         return Sent(reply, [&server] { return server.Send("myclaninfo", {{"ClanIndex", 0}}).Row().Text(14); });
     }},
    {"friend greeting", false,
     [](TestServer& server, const std::string& text) {
         return Sent(server.Send("changefriendmessage", {{"Message", text}}),
                     [&server] { return server.Me().m_Greeting; });
     }},
    {"letter", true,
     [](TestServer& server, const std::string& text) {
         const std::vector<int> friends = server.Me().m_Friendships.m_Friends;
         // Without this, front() would be called on an empty list. The returned words match no
         // expected text, so the test fails and shows the reason.
         if (friends.empty()) return std::optional<std::string>("no friend to write to");
         const int friendID = friends.front();
         const ReplyPacket reply =
             server.Send("sendmail", {{"FriendUserID", friendID}, {"Message", text}, {"PresentJewelCnt", 0}});
         return Sent(reply, [&server, friendID] {
             std::string message;
             // The letter lies with the friend, not with the sender, so it is read from the
             // friend's account in the world; the newest mail is at the back.
             server.Arrange([&](Call& call) { message = call.world.Find(friendID)->m_Mails.back().m_Message; });
             return message;
         });
     }},
    {"deck post", true,
     [](TestServer& server, const std::string& text) {
         const ReplyPacket reply = server.Send(
             "adddecknotice", {{"NoticeType", 0}, {"UserNickName", "x"}, {"Message", text}, {"ServerIndex", 0}});
         return Sent(reply, [&server] { return server.Me().m_Boards.m_Posts.back().m_Message; });
     }},
    {"town line", false,
     [](TestServer& server, const std::string& text) {
         const ReplyPacket reply =
             server.Send("reportmypos", {{"StageType", 0}, {"PosX", 0}, {"PosY", 0}, {"LastChatMessage", text}});
         // The town line is read from the reply to the very command that sent it; no second
         // request is made.
         return Sent(reply, [&reply, &server] {
             std::string mine;
             reply.ForEachRow([&](const ReplyRow& row) {
                 if (row.Int(0) == server.m_UserID) mine = row.Text(5);
             });
             return mine;
         });
     }},
};

TEST(ServerPlayerText, EveryStoredTextLosesWhatHidesOrReordersLettersAndShowsSomething) {
    // The text sent, then the text expected. Of the five marks stacked on the a, the first two
    // stay. The e with a separate mark and the single letter U+00EB both come back as sent, so
    // neither is turned into the other. The seventh text holds a space, two blank-looking letters
    // and a mark with no letter to sit on; nothing of it shows, so it counts as empty.
    const std::pair<std::string, std::string> texts[]{
        {"gg \u202Ereversed", "gg reversed"},
        {"\u2066isolated\u2069 \u2067and\u2068 more\u2069", "isolated and more"},
        {"zero\u200Bwidth\u200C\u200D\u2060\uFEFF", "zerowidth"},
        {"a\u0301\u0302\u0303\u0304\u0305b", "a\u0301\u0302b"},
        {"Zoe\u0308 and Zo\u00EB", "Zoe\u0308 and Zo\u00EB"},
        {"\u200B", ""},
        {"\u200B\u200E\uFEFF \u3164\u2800\u0301", ""},
        {"다들 안녕하세요! 오늘도 화이팅", "다들 안녕하세요! 오늘도 화이팅"},
        {"こんにちは、みなさん。よろしく！", "こんにちは、みなさん。よろしく！"},
        {"Ready for the siege?", "Ready for the siege?"},
    };
    for (const Kind& kind : kKinds) {
        // One server for each kind, so no command can read back what another one stored.
        TestServer server(TestServer::kVeteran);
        for (const auto& [text, kept] : texts) {
            const std::optional<std::string> stored = kind.m_Store(server, text);
            if (kept.empty() && kind.m_EmptyRefused) {
                EXPECT_FALSE(stored) << kind.m_Name << ": " << text;
            } else {
                // A nullopt equals no string, so a wrongly refused text fails here too. Kinds that
                // accept an empty text are compared with "".
                EXPECT_EQ(stored, kept) << kind.m_Name << ": " << text;
            }
        }
    }
}

TEST(ServerPlayerText, TheTownLineIsBoundAsAChatLine) {
    TestServer server;
    const auto report = [&server](const std::string& line) {
        return server.Send("reportmypos", {{"StageType", 0}, {"PosX", 0}, {"PosY", 0}, {"LastChatMessage", line}});
    };
    const std::string longest(100, 'a');
    EXPECT_TRUE(report(longest).IsOk());
    // With 101 letters the line is refused whole, not cut to 100.
    EXPECT_EQ(report(longest + "a").m_Result, kResultFailed);
    EXPECT_TRUE(server.Send("addnormalchat", {{"Channel", 0}, {"Message", longest}}).IsOk());
    EXPECT_EQ(server.Send("addnormalchat", {{"Channel", 0}, {"Message", longest + "a"}}).m_Result, kResultFailed);
}

}  // namespace
}  // namespace crownlane::server
