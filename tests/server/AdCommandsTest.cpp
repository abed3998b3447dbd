/*
 * Walks a clock through the limits on rewarded videos, checking after each advance whether the
 * reward is mailed or refused, and with which code.
 */
#include <gtest/gtest.h>

#include "tests/support/TestServer.h"

namespace crownlane::server {
namespace {

TEST(ServerAds, AVideoMailsRubiesFiveTimesADayAndNotTwiceIn30Seconds) {
    TestServer server;
    const size_t mails = server.Me().m_Mails.size();
    ASSERT_TRUE(server.Send("getvideoadsreward").IsOk());
    EXPECT_EQ(server.Me().m_Mails.back().m_Kind, "AdsReward");
    EXPECT_EQ(server.Me().m_Mails.back().m_Amount, 10);
    // One second short of the pause is refused with "5"; exactly 30 seconds is enough.
    server.m_Clock.Advance(29);
    EXPECT_TRUE(server.Refuses("getvideoadsreward", {}, "5"));
    for (int video = 2; video <= 5; ++video) {
        server.m_Clock.Advance(30);
        EXPECT_TRUE(server.Send("getvideoadsreward").IsOk()) << video;
    }
    // The pause is over, so "4" is due to the five videos of the day.
    server.m_Clock.Advance(30);
    EXPECT_TRUE(server.Refuses("getvideoadsreward", {}, "4"));
    // Five rewards gave five mails; the refused attempts added none.
    EXPECT_EQ(server.Me().m_Mails.size(), mails + 5);
    server.m_Clock.Advance(24 * 3600);
    EXPECT_TRUE(server.Send("getvideoadsreward").IsOk());
    EXPECT_TRUE(server.Refuses("getadpopreward", {{"campaignname", "x"}, {"quantity", 100}}));
}

}  // namespace
}  // namespace crownlane::server
