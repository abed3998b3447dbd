/*
 * Plays attacks on the nine PvP chairs, from startpvp, which begins the cooldown, to endpvp, which
 * must carry the count that the start returned and moves the chair on a win. A holder who loses
 * the chair is paid by mail for the time held, and the last test checks that sum by itself. The
 * fixture's helpers act for whoever is signed in on the shared server, so a login in the middle of
 * a test changes whose chair, mails and start count they see.
 */
#include <gtest/gtest.h>

#include "base/Parse.h"
#include "tables/data/WarRules.h"
#include "tests/support/TestServer.h"

namespace crownlane::server {
namespace {

class PvPCommands : public testing::Test {
protected:
    struct Chair {
        int m_Index;
        int m_Holder;
        // Heroes separated by commas; the first test looks up each of them in m_Heroes.
        std::string m_Party;
        std::string m_Heroes;
        std::string m_Message;
        int m_Rating;
    };

    std::vector<Chair> Chairs() {
        std::vector<Chair> chairs;
        m_Server.Send("getpvpchairlist").ForEachRow([&chairs](const ReplyRow& row) {
            EXPECT_EQ(row.Size(), 18U);
            // The braces fill the members in their declared order, not in column order, so the
            // rating from column 3 comes last.
            chairs.push_back({row.Int(0), row.Int(1), row.Text(4), row.Text(5), row.Text(11), row.Int(3)});
        });
        return chairs;
    }
    // Uses the chair as a position in the list, which the first test shows to equal its index.
    // at() throws if the list is too short.
    int HolderOf(int chair) { return Chairs().at(chair).m_Holder; }
    int StartCount() { return m_Server.Me().m_Progress.m_StageStartCount; }
    // Column 1 of the reply is the count that End has to send back.
    ReplyPacket Start() { return m_Server.Send("startpvp", {{"StageStartCnt", StartCount()}}); }
    ReplyPacket End(int count, int chair, bool win = true) {
        return m_Server.Send("endpvp", {{"StageStartCnt", count}, {"isWin", win ? 1 : 0}, {"iLevelIndex", chair}});
    }
    // Returns nothing because ASSERT_TRUE needs a void function; a caller goes on after a failure
    // here.
    void Take(int chair) {
        const int count = Start().Row().Int(1);
        ASSERT_TRUE(End(count, chair).IsOk());
    }
    // The ID is read after the login, which replaces it.
    int As(const std::string& signInID) {
        m_Server.Login(signInID);
        return m_Server.m_UserID;
    }

    TestServer m_Server{TestServer::kVeteran};
};

TEST_F(PvPCommands, NineSeededHoldersShowTheirPartyAndTheStrongestSitsFirst) {
    const std::vector<Chair> chairs = Chairs();
    ASSERT_EQ(chairs.size(), 9U);
    for (int chair = 0; chair < kPvPChairCount; ++chair) {
        EXPECT_EQ(chairs[chair].m_Index, chair);
        EXPECT_NE(chairs[chair].m_Holder, m_Server.m_UserID);
        for (const std::string_view unique : Split(chairs[chair].m_Party, ',')) {
            // The comma is part of the search so that a number must match to its end: 3 is not
            // found in "35,".
            EXPECT_NE(chairs[chair].m_Heroes.find(std::string(unique) + ","), std::string::npos) << "chair " << chair;
        }
    }
    EXPECT_GT(chairs[0].m_Rating, chairs[8].m_Rating);
    for (const Mail& mail : m_Server.Me().m_Mails) EXPECT_NE(mail.m_Kind, "WinPvP") << "he has defended no chair";
}

TEST_F(PvPCommands, AWinTakesTheChairPaysAPrizeAndStartsTheCooldown) {
    const std::int64_t rubies = m_Server.Me().Rubies();
    const int count = Start().Row().Int(1);
    const ReplyRow end = End(count, 4).Row();
    EXPECT_EQ(end.Int(2), 1);
    EXPECT_GT(end.Int(4), 0);
    // The balance before the start plus the prize, so the start itself costs no rubies.
    EXPECT_EQ(end.Long(5), rubies + end.Int(4));
    EXPECT_EQ(end.Long(3), m_Server.Me().Gold());
    EXPECT_EQ(HolderOf(4), m_Server.m_UserID);

    EXPECT_TRUE(
        m_Server.Send("changepvpmessage", {{"LevelSlotIndex", 4}, {"Message", " Mine`now&" + std::string(60, 'x')}})
            .IsOk());
    // The leading space, the backtick and the ampersand are dropped, which leaves the 7 letters of
    // Minenow. The x's then fill the rest up to kChairMessageLength, and those beyond it are cut.
    EXPECT_EQ(Chairs()[4].m_Message, "Minenow" + std::string(kChairMessageLength - 7, 'x'));

    m_Server.Restart();
    m_Server.Login();
    EXPECT_EQ(HolderOf(4), m_Server.m_UserID) << "kept across a restart";
    EXPECT_EQ(m_Server.Login().m_SecondsSincePvP, 1) << "the cooldown runs from the start, and 0 would stop it";
}

TEST_F(PvPCommands, ForgedRequestsAreRefusedWithNothingGained) {
    // This attack stays open through the refusals below: the accepted end further down uses the
    // same count, so a refused end doesn't use it up.
    const int count = Start().Row().Int(1);
    struct Case {
        const char* m_Name;
        const char* m_Command;
        TestServer::Keys m_Keys;
        const char* m_Code;
    };
    const auto refuses = [this](const Case& forged) {
        EXPECT_TRUE(m_Server.Refuses(forged.m_Command, forged.m_Keys, forged.m_Code)) << forged.m_Name;
    };
    refuses({"a start in the cooldown", "startpvp", {{"StageStartCnt", count}}, "0"});
    refuses(
        {"an end of another count", "endpvp", {{"StageStartCnt", count + 1}, {"isWin", 1}, {"iLevelIndex", 0}}, "0"});
    refuses({"an end on chair 9", "endpvp", {{"StageStartCnt", count}, {"isWin", 1}, {"iLevelIndex", 9}}, "0"});
    refuses({"an end on chair -1", "endpvp", {{"StageStartCnt", count}, {"isWin", 1}, {"iLevelIndex", -1}}, "0"});
    refuses({"a message on another's chair", "changepvpmessage", {{"LevelSlotIndex", 0}, {"Message", "hi"}}, "4"});
    // Comes after the other bad ends, which need an open attack to be refused for their count or
    // chair alone.
    ASSERT_TRUE(End(count, 0).IsOk());
    refuses({"an end twice", "endpvp", {{"StageStartCnt", count}, {"isWin", 1}, {"iLevelIndex", 1}}, "0"});
    refuses({"a message on another chair than one's own",
             "changepvpmessage",
             {{"LevelSlotIndex", 1}, {"Message", "hi"}},
             "4"});

    // Clears the cooldown first, so the start below is refused for holding a chair and not for
    // being too early.
    ASSERT_TRUE(m_Server.Send("resetpvpattacktime").IsOk());
    refuses({"a reset with no cooldown", "resetpvpattacktime", {}, "0"});
    refuses({"a start while holding", "startpvp", {{"StageStartCnt", StartCount()}}, "0"});
    // Takes the chair away from the account, since a holder can't start an attack.
    m_Server.Arrange([](Call& call) { call.account.m_PvPChair = {}; });
    const int second = Start().Row().Int(1);
    // Gives a chair while the attack is open. The commands alone would not lead here, as a start
    // while holding is refused.
    m_Server.Arrange([](Call& call) { call.account.m_PvPChair = {.m_Chair = 2, .m_Since = call.now}; });
    refuses(
        {"an end on one's own chair", "endpvp", {{"StageStartCnt", second}, {"isWin", 1}, {"iLevelIndex", 2}}, "0"});
}

TEST_F(PvPCommands, TheResetCostsRubiesAndOpensTheNextAttack) {
    const int count = Start().Row().Int(1);
    ASSERT_TRUE(End(count, 3, false).IsOk());
    EXPECT_NE(HolderOf(3), m_Server.m_UserID) << "a loss takes nothing";
    const std::int64_t rubies = m_Server.Me().Rubies();
    EXPECT_EQ(m_Server.Send("resetpvpattacktime").Row().Long(1), rubies - 100);
    EXPECT_TRUE(Start().IsOk());
    EXPECT_EQ(m_Server.Me().m_Today.m_Quests[4], 2) << "each start counts for the day's PvP quest";
    // Measured from the second start. The refused try one second early doesn't restart the
    // cooldown, as the start a second later is accepted.
    m_Server.m_Clock.Advance(kPvPAttackCoolTime - 1);
    EXPECT_TRUE(m_Server.Refuses("startpvp", {{"StageStartCnt", StartCount()}}));
    m_Server.m_Clock.Advance(1);
    EXPECT_TRUE(Start().IsOk()) << "the cooldown is over at 1800 s";
}

TEST_F(PvPCommands, ARealPlayerTakesAChairFromAnotherWhoIsPaidByMail) {
    const int veteran = m_Server.m_UserID;
    Take(6);
    // Ten full steps of 300 s, and still long enough after the start for the chair to be the
    // veteran's.
    m_Server.m_Clock.Advance(3000);
    const int other = As("rival");
    EXPECT_EQ(HolderOf(6), veteran) << "the other player's list shows the holder";
    Take(6);
    EXPECT_EQ(HolderOf(6), other);
    // Back to the first player, because the mail goes to the holder who lost the chair.
    As("tester");
    const std::vector<Mail> mails = m_Server.Me().m_Mails;
    ASSERT_FALSE(mails.empty());
    EXPECT_EQ(mails.back().m_Kind, "Mail");
    EXPECT_EQ(mails.back().m_From, "Admin");
    EXPECT_EQ(mails.back().m_Amount, 20) << "2 rubies for each of the ten full 300 s";
}

TEST(PvPChairEarning, AShorterStepPaysTheHoldingSooner) {
    // Built with its own command set, in which a step of holding lasts 5 s, so it can't use the
    // fixture's server.
    TestServer server(TestServer::kVeteran, AllCommands(kDefaultEventCode, {}, {}, {.m_EarningSeconds = 5}));
    const auto take = [&server] {
        const int count =
            server.Send("startpvp", {{"StageStartCnt", server.Me().m_Progress.m_StageStartCount}}).Row().Int(1);
        ASSERT_TRUE(server.Send("endpvp", {{"StageStartCnt", count}, {"isWin", 1}, {"iLevelIndex", 8}}).IsOk());
    };
    take();
    // 62 s hold 12 full steps of 5 s, and the 2 s left over pay nothing: 12 * 2 = 24.
    server.m_Clock.Advance(62);
    server.Login("rival");
    take();
    server.Login("tester");
    EXPECT_EQ(server.Me().m_Mails.back().m_Amount, 24) << "2 rubies for each of the twelve full 5 s";
}

TEST_F(PvPCommands, SeededPlayersTakeAChairBackWithinHoursAndPayTheHolding) {
    Take(1);
    const size_t mails = m_Server.Me().m_Mails.size();
    m_Server.m_Clock.Advance(30 * 60);
    EXPECT_EQ(HolderOf(1), m_Server.m_UserID);
    m_Server.m_Clock.Advance(9 * 3600);
    EXPECT_NE(HolderOf(1), m_Server.m_UserID);
    const Account me = m_Server.Me();
    ASSERT_EQ(me.m_Mails.size(), mails + 1);
    EXPECT_GT(me.m_Mails.back().m_Amount, 0);
    // The chair was lost at some moment within the 9.5 hours, so only an upper bound is known:
    // 34,200 s are 114 full steps, at most 228 rubies.
    EXPECT_LE(me.m_Mails.back().m_Amount, 2 * (9 * 3600 + 1800) / 300);
    // An index of -1 means that no chair is held.
    EXPECT_EQ(me.m_PvPChair.m_Chair, -1);
}

TEST(ChairEarnings, TwoRubiesForEachFullFiveMinutesUpToAThousand) {
    // Only full steps count: 149,999 s are 499 steps and pay 998, and 150,000 s reach the limit of
    // 1000. A negative time pays 0. For 1e12 s the unlimited sum would not fit a 32-bit int, so
    // the limit has to hold before the conversion.
    const std::pair<double, int> cases[] = {{-50, 0},   {0, 0},         {299, 0},        {300, 2},
                                            {599.9, 2}, {149'999, 998}, {150'000, 1000}, {1e12, 1000}};
    for (const auto& [seconds, rubies] : cases) EXPECT_EQ(ChairEarnings(seconds), rubies) << seconds;
}

}  // namespace
}  // namespace crownlane::server
