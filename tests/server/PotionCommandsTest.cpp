#include <gtest/gtest.h>

#include "base/Parse.h"
#include "tables/data/ItemRules.h"
#include "tests/support/TestServer.h"

namespace crownlane::server {
namespace {

TEST(PotionCommands, APotionIsTakenAndItsBuffRestartsAtTheServersTime) {
    TestServer server;
    const int attack = kBuffPotions[3];
    EXPECT_TRUE(server.Refuses("usepotion", {{"MITIndex", attack}})) << "none owned";
    server.Arrange([&](Call& call) {
        call.account.m_Belongings.m_Materials.Set(attack, 2);
        call.account.m_Belongings.m_Materials.Set(1, 5);
    });
    EXPECT_TRUE(server.Refuses("usepotion", {{"MITIndex", 1}})) << "a material";

    const ReplyRow drunk = server.Send("usepotion", {{"MITIndex", attack}}).Row();
    EXPECT_EQ(drunk.Int(1), 1);
    EXPECT_EQ(drunk.Int(2), 3);
    server.m_Clock.Advance(100);
    const std::string seconds = server.Login().m_SecondsSincePotions;
    const auto elements = Split(seconds, ',');
    ASSERT_EQ(elements.size(), kBuffPotions.size()) << seconds;
    EXPECT_EQ(ParseInt(elements[3]), 100);
    EXPECT_GE(ParseInt(elements[0]).value_or(0), kPotionBuffSeconds) << "never drunk reads as over";
}

}  // namespace
}  // namespace crownlane::server
