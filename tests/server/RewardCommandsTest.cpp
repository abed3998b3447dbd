/*
 * Plays the mail, event, chapter, elite and sweep commands on a fresh TestServer and holds the
 * replies against the stored account. Arrange puts the account into the state a case needs, Send
 * and Refuses play a command, and Me reads the account back. Claims are repeated to show that they
 * do not pay twice, so the order of the sends is part of each check.
 */
#include <gtest/gtest.h>

#include "tables/data/StageRules.h"
#include "tests/support/TestServer.h"

namespace crownlane::server {
namespace {

TEST(MailCommands, EachMailPaysOnceInTheCurrencyOfItsKind) {
    TestServer server;
    server.Arrange([](Call& call) {
        call.account.Deliver({.m_Kind = "WinPvP", .m_Amount = 500}, call.now);
        call.account.Deliver({.m_Kind = "RaidReward", .m_Amount = 7}, call.now);
    });
    std::vector<int> mails;
    server.Send("getmaillist").ForEachRow([&](const ReplyRow& row) { mails.push_back(row.Int(6)); });
    ASSERT_EQ(mails.size(), 3u) << "a new account has a welcome letter";
    const Account before = server.Me();

    // One id comes twice and 999 must not be paid, so the reply has to name two mails, each once.
    // Together they give 7 medals and 500 gold, so both delivered mails stand before the welcome
    // letter in the list.
    const std::vector<int> repeated{mails[0], mails[1], mails[0], 999};
    const ReplyRow paid = server.Send("getmailboxreward", {{"MailUniqueIndexArray", repeated}}).Row();
    EXPECT_EQ(paid.Long(1), before.Rubies());
    EXPECT_EQ(paid.Long(2), before.Balance(Currency::Medal) + 7);
    EXPECT_EQ(paid.Long(3), before.Gold() + 500);
    EXPECT_EQ(paid.Ints(5), (std::vector{mails[0], mails[1]}));

    server.Restart();
    const Account after = server.Me();
    EXPECT_EQ(server.Send("getmailboxreward", {{"MailUniqueIndexArray", repeated}}).Row().Text(5), "");
    EXPECT_TRUE(server.Me() == after);
}

TEST(EventCommands, OnlyTheConfiguredCodePaysAndOnlyOnce) {
    TestServer server(TestServer::kNewcomer, AllCommands("plumvetch"));
    // A configured code replaces the default one, and the capital letter below shows that case
    // counts.
    EXPECT_TRUE(server.Refuses("geteventruby", {{"Code", kDefaultEventCode}}));
    EXPECT_TRUE(server.Refuses("geteventruby", {{"Code", "Plumvetch"}}));
    const auto rubies = server.Me().Rubies();
    EXPECT_GT(server.Send("geteventruby", {{"Code", "plumvetch"}}).Row().Int(1), rubies);
    EXPECT_TRUE(server.Refuses("geteventruby", {{"Code", "plumvetch"}}, "4"));
}

TEST(MapCommands, ChaptersPayOnceInOrderAndOnlyWhenReached) {
    TestServer server;
    EXPECT_TRUE(server.Refuses("getstoryquestreward", {{"SQTIndex", 0}}));
    // The stage that chapter 1 needs opens chapters 0 and 1 but not 2. Chapter 1 is then refused
    // while 0 is unpaid, and chapter 2 because its stage is not reached.
    server.Arrange([](Call& call) {
        call.account.m_Progress.m_MaxClearNormalStage = call.tables.Find_SQT_Table(1)->m_NeedClearStageIndex;
    });
    EXPECT_TRUE(server.Refuses("getstoryquestreward", {{"SQTIndex", 1}}));
    const auto gold = server.Me().Gold();
    EXPECT_GT(server.Send("getstoryquestreward", {{"SQTIndex", 0}}).Row().Long(1), gold);
    EXPECT_TRUE(server.Refuses("getstoryquestreward", {{"SQTIndex", 0}}));
    EXPECT_EQ(server.Send("getstoryquestreward", {{"SQTIndex", 1}}).Row().Int(5), 1);
    EXPECT_TRUE(server.Refuses("getstoryquestreward", {{"SQTIndex", 2}}));
}

TEST(MapCommands, AnEliteRewardNeedsTheWholeDifficultyAndPaysOnce) {
    TestServer server;
    // Past the first difficulty but short of the whole second: with ten floors this would be 18,
    // enough for level 0 and not for level 1.
    server.Arrange([](Call& call) { call.account.m_Progress.m_MaxClearEliteStage = 2 * kFloorsPerDifficulty - 2; });
    EXPECT_TRUE(server.Refuses("eliteclearreward", {{"level", 1}}, "3"));
    EXPECT_EQ(server.Send("eliteclearreward", {{"level", 0}}).Row().Int(1), 1);
    EXPECT_TRUE(server.Refuses("eliteclearreward", {{"level", 0}}, "5"));
}

TEST(MapCommands, ASweepIsForClearedStagesAndStoresWhatItReports) {
    TestServer server;
    server.Arrange([](Call& call) {
        call.account.m_Progress.m_MaxClearNormalStage = 3;
        // Exactly the price of twenty runs, so the sweep accepted below must leave no ruby.
        call.account.m_Balances[static_cast<int>(Currency::Ruby)] = 20 * kSweepPrice;
    });
    EXPECT_TRUE(server.Refuses("startsotang", {{"SotangCnt", 1}, {"StageIndex", 4}}, "3"));
    for (const int runs : {-1, 0, 21}) {
        EXPECT_TRUE(server.Refuses("startsotang", {{"SotangCnt", runs}, {"StageIndex", 3}})) << runs;
    }

    const Account before = server.Me();
    const ReplyRow row = server.Send("startsotang", {{"SotangCnt", 20}, {"StageIndex", 3}}).Row();
    const Account after = server.Me();
    EXPECT_EQ(after.Rubies(), 0);
    EXPECT_EQ(after.Gold(), before.Gold() + row.Int(3));
    const std::vector<int> items = row.Ints(9);
    ASSERT_FALSE(items.empty());
    // The difference is an item's whole gain, so the reply has to list each item once, with its
    // sum.
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(after.m_Belongings.m_Materials[items[i]] - before.m_Belongings.m_Materials[items[i]],
                  row.Ints(10)[i]);
    }
}

}  // namespace
}  // namespace crownlane::server
