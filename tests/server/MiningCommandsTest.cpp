/*
 * Claims mined kryptonite and ticket bundles after moving the simulated clock by exact amounts.
 * Kryptonite is paid per whole interval up to a cap, with the rest of the time kept, while the
 * ticket mine pays one fixed bundle once its interval has passed. A claim that comes too early is
 * refused with code 2.
 */
#include <gtest/gtest.h>

#include "server/core/Economy.h"
#include "tests/support/TestServer.h"

namespace crownlane::server {
namespace {

constexpr int kKryptoniteInterval = kKryptoniteMiningMinutes * 60;
constexpr int kTicketInterval = kTicketMiningMinutes * 60;

TEST(ServerMining, KryptoniteIsPaidForWholeIntervalsAndKeepsThePartMined) {
    TestServer server;
    EXPECT_TRUE(server.Refuses("getminingkriptonite", {}, "2"));
    const std::int64_t before = server.Me().Balance(Currency::Kryptonite);
    // Two intervals and 100 seconds pay 2 and carry the 100 seconds over. The later wait of an
    // interval less 100 seconds then completes a third.
    server.m_Clock.Advance(2 * kKryptoniteInterval + 100);
    const ReplyPacket reply = server.Send("getminingkriptonite");
    ASSERT_TRUE(reply.IsOk());
    EXPECT_EQ(reply.Row().Int(1), 100);
    EXPECT_EQ(reply.Row().Long(2), before + 2);
    EXPECT_EQ(reply.Row().Int(3), 2);
    EXPECT_TRUE(server.Refuses("getminingkriptonite", {}, "2"));
    server.m_Clock.Advance(kKryptoniteInterval - 100);
    EXPECT_EQ(server.Send("getminingkriptonite").Row().Int(3), 1);
}

TEST(ServerMining, AFullKryptoniteMineLosesTheTimeBeyondIt) {
    TestServer server;
    const std::int64_t before = server.Me().Balance(Currency::Kryptonite);
    // Of the 200 intervals only 48 are paid, and the extra 100 seconds are dropped too.
    server.m_Clock.Advance(200.0 * kKryptoniteInterval + 100);
    const ReplyPacket reply = server.Send("getminingkriptonite");
    EXPECT_EQ(reply.Row().Int(1), 0);
    EXPECT_EQ(server.Me().Balance(Currency::Kryptonite), before + 48);
    // If the 100 seconds had been kept, this wait would complete an interval and the claim would
    // succeed.
    server.m_Clock.Advance(kKryptoniteInterval - 1);
    EXPECT_TRUE(server.Refuses("getminingkriptonite", {}, "2"));
}

TEST(ServerMining, TicketBundleOnlyOnceTheIntervalHasPassedOnTheServersClock) {
    TestServer server;
    server.m_Clock.Advance(kTicketInterval - 1);
    // The device's clock may say otherwise; only the server's counts.
    EXPECT_TRUE(server.Refuses("getminingTicket", {}, "2"));
    server.m_Clock.Advance(1);
    // Taken after the wait and just before the claim, so that the differences below are the bundle
    // alone.
    const Account before = server.Me();
    const ReplyPacket reply = server.Send("getminingTicket");
    ASSERT_TRUE(reply.IsOk());
    // The rewards are listed in the order gold, chest keys, tickets, rubies, which is also the
    // order of the reply's fields.
    EXPECT_EQ(reply.Row().Long(1), before.Gold() + kTicketMiningRewards[0]);
    EXPECT_EQ(reply.Row().Long(2), before.Balance(Currency::ChestKey) + kTicketMiningRewards[1]);
    EXPECT_EQ(reply.Row().Long(3), before.Balance(Currency::Ticket) + kTicketMiningRewards[2]);
    EXPECT_EQ(reply.Row().Long(4), before.Rubies() + kTicketMiningRewards[3]);
    // The claim starts the interval anew, so a second one at the same moment is too early.
    EXPECT_TRUE(server.Refuses("getminingTicket", {}, "2"));
}

}  // namespace
}  // namespace crownlane::server
