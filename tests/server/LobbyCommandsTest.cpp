/*
 * Asks for timed tickets and reports town positions, moving the simulated clock between requests.
 * Waiting time decides both results: a ticket comes after 300 seconds, and a player drops out of a
 * town's list once their last report is too old.
 */
#include <gtest/gtest.h>

#include "tests/support/TestServer.h"

namespace crownlane::server {
namespace {

TEST(LobbyCommands, AFreeTicketComesOnceInFiveMinutesAndAnEarlyRequestIsNotRefused) {
    TestServer server;
    const auto tickets = server.Me().Balance(Currency::Ticket);
    // The waits add up: 299 seconds give nothing, one more makes 300 and pays, an immediate repeat
    // pays nothing, and 9000 seconds still pay only one ticket, not thirty.
    for (const auto [wait, gained, elapsed] : {std::array{299, 0, 299}, {1, 1, 0}, {0, 1, 0}, {9000, 2, 0}}) {
        server.m_Clock.Advance(wait);
        const ReplyPacket reply = server.Send("gettimeticket");
        ASSERT_TRUE(reply.IsOk());
        EXPECT_EQ(reply.Row().Int(1), tickets + gained);
        EXPECT_EQ(reply.Row().Int(2), elapsed);
    }
}

TEST(LobbyCommands, ATownHoldsThoseWhoReportedFromItLately) {
    TestServer server(TestServer::kVeteran);
    const auto report = [&server](int town) {
        std::map<int, float> xOfPlayer;
        server.Send("reportmypos", {{"StageType", town}, {"PosX", 9999}, {"PosY", 0}, {"LastChatMessage", "a&b`c"}})
            .ForEachRow([&](const ReplyRow& row) { xOfPlayer[row.Int(0)] = row.Float(2); });
        return xOfPlayer;
    };
    const int veteran = server.m_UserID;
    // A position of 9999 comes back as 3500, so the server limits what it is told.
    EXPECT_EQ(report(0).at(veteran), 3500);

    server.Login("newcomer");
    EXPECT_TRUE(report(1).empty()) << "below level 10";
    const auto before = report(0);
    EXPECT_TRUE(before.contains(veteran));
    server.m_Clock.Advance(16);
    const auto after = report(0);
    EXPECT_FALSE(after.contains(veteran));
    // Only the veteran has left; the seeded players stay although they send no reports.
    EXPECT_EQ(after.size(), before.size() - 1);
    EXPECT_NE(after.begin()->second, before.begin()->second) << "seeded players stroll";
}

}  // namespace
}  // namespace crownlane::server
