/*
 * Checks that usepotion takes a potion from the stock and starts a buff measured by the server's
 * clock, and that three of the buffs raise what startstage offers. The second test starts the same
 * stage before, during and after the buffs, so the plain start is the yardstick for both others.
 */
#include <gtest/gtest.h>

#include "base/Format.h"
#include "base/Numbers.h"
#include "base/Parse.h"
#include "tables/data/GameTableManager.h"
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
        // Owned in plenty, so the refusal below comes from its not being a potion and not from an
        // empty stock.
        call.account.m_Belongings.m_Materials.Set(1, 5);
    });
    EXPECT_TRUE(server.Refuses("usepotion", {{"MITIndex", 1}})) << "a material";

    const ReplyRow drunk = server.Send("usepotion", {{"MITIndex", attack}}).Row();
    // Two were owned and one is taken, which leaves 1. The next column is the potion's position in
    // kBuffPotions, here 3.
    EXPECT_EQ(drunk.Int(1), 1);
    EXPECT_EQ(drunk.Int(2), 3);
    server.m_Clock.Advance(100);
    const std::string seconds = server.Login().m_SecondsSincePotions;
    const auto elements = Split(seconds, ',');
    ASSERT_EQ(elements.size(), kBuffPotions.size()) << seconds;
    EXPECT_EQ(ParseInt(elements[3]), 100);
    // An element that can't be parsed becomes 0 and fails as well.
    EXPECT_GE(ParseInt(elements[0]).value_or(0), kPotionBuffSeconds) << "never drunk reads as over";
}

TEST(PotionCommands, WhileTheyRunTheGoldExpAndLuckPotionsRaiseWhatAStagePaysByTheShareTheirTextsName) {
    TestServer server;
    const auto start = [&server] {
        return server.Send("startstage", {{"StageIndex", 0}, {"isEliteNormalDungeon", 0}, {"isEliteDungeon", 0}}).Row();
    };
    // The drops of many starts, each rolled afresh.
    const auto drops = [&](int starts) {
        int sum = 0;
        // Counts only the first number of the drop list in column 3.
        for (int i = 0; i < starts; ++i) sum += start().Ints(3)[0];
        return sum;
    };
    server.Arrange([](Call& call) {
        // The test makes 403 starts: two runs of 200 and the plain, boosted and over ones.
        call.account.Grant(Currency::Ticket, 1000);
        for (int potion = 0; potion < 3; ++potion) call.account.m_Belongings.m_Materials.Set(kBuffPotions[potion], 1);
    });
    // Has to come before any potion is taken, as the later rows are measured against it.
    const ReplyRow plain = start();
    const int plainDrops = drops(200);
    for (int potion = 0; potion < 3; ++potion) {
        const int index = kBuffPotions[potion];
        ASSERT_TRUE(server.Send("usepotion", {{"MITIndex", index}}).IsOk());
        // Ties the percentage the player reads in English to the constant the server calculates
        // with.
        const std::string& text = server.Tables().Find_MIT_Table(index)->m_Explain[kEnglishColumn];
        EXPECT_NE(text.find(Format("{0}%", kRewardPotionPercent)), std::string::npos) << text;
    }

    const ReplyRow boosted = start();
    // Dividing by 100.0 keeps the fraction; with whole numbers a share below 100 percent would
    // become 0 and the factor 1.
    const double share = 1 + kRewardPotionPercent / 100.0;
    EXPECT_EQ(boosted.Int(4), ToInt(plain.Int(4) * share));
    EXPECT_EQ(boosted.Int(5), ToInt(plain.Int(5) * share));
    // Read after the start and just before the clear, so the difference is what the clear pays.
    const std::int64_t gold = server.Me().Gold();
    // The request claims a million coins, yet the expected pay is the figure the start named.
    const ReplyRow paid = server
                              .Send("stageclear", {{"StageStartCnt", boosted.Int(1)},
                                                   {"StageIndex", 0},
                                                   {"isClear", 1},
                                                   {"DropCoinCnt", 1'000'000},
                                                   {"ExpValue", 1'000'000},
                                                   {"ItemDropCnt", "0,0,0,0"}})
                              .Row();
    EXPECT_EQ(paid.Long(1), gold + boosted.Int(4)) << "the clear pays the raised coins";
    // The first drop is rolled at 70 percent; the luck potion makes it 84.
    const int luckyDrops = drops(200);
    // The chance grows by 84 / 70 = 1.2. The bounds of 1.1 and 1.3 leave room for luck in both
    // runs.
    EXPECT_GT(luckyDrops, plainDrops * 1.1);
    EXPECT_LT(luckyDrops, plainDrops * 1.3);

    // Exactly the buff's length is enough to end it; no extra second is needed.
    server.m_Clock.Advance(kPotionBuffSeconds);
    const ReplyRow over = start();
    EXPECT_EQ(over.Int(4), plain.Int(4)) << "half an hour later";
    EXPECT_EQ(over.Int(5), plain.Int(5));
}

}  // namespace
}  // namespace crownlane::server
