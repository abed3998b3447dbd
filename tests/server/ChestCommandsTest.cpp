/*
 * Opens password chests through a test server: a key starts one, guesses of four digits get a hint
 * for each digit, and the right code mails a prize. The tests read the secret code from the
 * account, so they can build guesses whose hints are known beforehand. The code exists once a
 * chest has been started, and a chest ends with a win or with its last try. After that, even the
 * right code is refused.
 */
#include <gtest/gtest.h>

#include <set>

#include "server/core/Economy.h"
#include "tests/support/TestServer.h"

namespace crownlane::server {
namespace {

class Chest : public testing::Test {
protected:
    // Sets the number of keys instead of adding to it, so 0 takes them all away.
    void GiveKeys(int keys) {
        m_Server.Arrange([keys](Call& call) { call.account.m_Balances[static_cast<int>(Currency::ChestKey)] = keys; });
    }

    std::string Code() { return m_Server.Me().m_Rewards.m_Chest.m_Code; }

    /// "1234" as the dials send it.
    static std::string Guess(const std::string& digits) {
        std::string guess;
        // The comma goes before each digit but the first, when the text is still empty: "1234"
        // becomes "1,2,3,4".
        for (const char digit : digits) guess += (guess.empty() ? "" : ",") + std::string(1, digit);
        return guess;
    }

    TestServer m_Server;
};

TEST_F(Chest, StartNeedsAKeyAndTriesFromTheWindowsChoices) {
    GiveKeys(0);
    EXPECT_TRUE(m_Server.Refuses("startpasswordchest", {{"MaxTryCnt", 6}}));
    GiveKeys(2);
    // Two keys are held here, so the number of tries is what gets refused. 1 and 7 lie just
    // outside the accepted 2 to 6.
    for (const char* tries : {"1", "7", "-3", "x", ""}) {
        EXPECT_TRUE(m_Server.Refuses("startpasswordchest", {{"MaxTryCnt", tries}})) << tries;
    }
    const ReplyRow row = m_Server.Send("startpasswordchest", {{"MaxTryCnt", 2}}).Row();
    // One of the two keys is spent.
    EXPECT_EQ(row.Int(1), 1);
    EXPECT_EQ(row.Int(2), 2);
    EXPECT_EQ(row.Int(3), 2);
    const std::string code = Code();
    ASSERT_EQ(code.size(), 4u);
    // A set drops repeats, so four entries mean four different digits. The guesses built in the
    // other tests rely on this.
    EXPECT_EQ(std::set<char>(code.begin(), code.end()).size(), 4u);
    // A key is still left; the running chest is what refuses a second start.
    EXPECT_TRUE(m_Server.Refuses("startpasswordchest", {{"MaxTryCnt", 2}}));
}

TEST_F(Chest, HintsEachDigitAndAWinMailsTheGoldAndEndsTheChest) {
    EXPECT_TRUE(m_Server.Refuses("trypasswordchest", {{"ClientPassword", "0,1,2,3"}}));
    GiveKeys(1);
    m_Server.Send("startpasswordchest", {{"MaxTryCnt", 6}});
    // Malformed guesses cost no try: the mail below still counts the win as the third.
    for (const char* guess : {"a,1,2", "1,2,3", "1,2,3,4,5", "12,3,4,5", "-1,2,3,4"}) {
        EXPECT_TRUE(m_Server.Refuses("trypasswordchest", {{"ClientPassword", guess}})) << guess;
    }
    const std::string code = Code();
    // The code turned round: every digit is in it, none in its place; then a digit that is not in it.
    const std::string rotated = code.substr(1) + code.substr(0, 1);
    // The reply repeats the guess and adds a hint for each digit. For the code 1234 the guess is
    // 2341, and the reply reads "2,3,4,1,1,1,1,1".
    EXPECT_EQ(m_Server.Send("trypasswordchest", {{"ClientPassword", Guess(rotated)}}).Row().Text(2),
              Guess(rotated) + ",1,1,1,1");
    // Finds the lowest digit missing from the code; with four digits out of ten there always is
    // one. For 1234 that is 0, so the guess 0234 gets 0 for a digit not in the code and 2 for each
    // digit in its place.
    char absent = '0';
    while (code.find(absent) != std::string::npos) ++absent;
    const std::string partly = std::string(1, absent) + code.substr(1);
    EXPECT_TRUE(
        m_Server.Send("trypasswordchest", {{"ClientPassword", Guess(partly)}}).Row().Text(2).ends_with("0,2,2,2"));

    const size_t mails = m_Server.Me().m_Mails.size();
    const ReplyRow won = m_Server.Send("trypasswordchest", {{"ClientPassword", Guess(code)}}).Row();
    // A win leaves no tries, though three of the six were unused.
    EXPECT_EQ(won.Int(1), 0);
    EXPECT_EQ(won.Int(3), 1);
    EXPECT_EQ(won.Int(4), kChestPrizes[0]);
    const Account after = m_Server.Me();
    ASSERT_EQ(after.m_Mails.size(), mails + 1);
    EXPECT_EQ(after.m_Mails.back().m_Kind, "PasswordChestReward");
    EXPECT_EQ(after.m_Mails.back().m_Amount, kChestPrizes[0]);
    // The third try found it.
    EXPECT_EQ(after.m_Mails.back().m_Parameter, 3);
    // The right code cannot be paid a second time.
    EXPECT_TRUE(m_Server.Refuses("trypasswordchest", {{"ClientPassword", Guess(code)}}));
    const LoginReply login = m_Server.Login();
    EXPECT_EQ(login.m_ChestTriesLeft, 0);
    EXPECT_EQ(login.m_ChestMaxTries, 6);
    // The log holds one mark for each of the three guesses taken, and none for the refused ones.
    EXPECT_EQ(std::ranges::count(login.m_ChestLog, '^'), 3);
}

TEST_F(Chest, SpentTriesEndTheChestWithoutAPrize) {
    GiveKeys(1);
    m_Server.Send("startpasswordchest", {{"MaxTryCnt", 2}});
    const std::string code = Code();
    // With four different digits, the turned code is sure to be wrong.
    const std::string wrong = code.substr(1) + code.substr(0, 1);
    EXPECT_EQ(m_Server.Send("trypasswordchest", {{"ClientPassword", Guess(wrong)}}).Row().Int(1), 1);
    const ReplyRow last = m_Server.Send("trypasswordchest", {{"ClientPassword", Guess(wrong)}}).Row();
    EXPECT_EQ(last.Int(1), 0);
    EXPECT_EQ(last.Int(3), 0);
    // Knowing the code does not help once the last try is spent.
    EXPECT_TRUE(m_Server.Refuses("trypasswordchest", {{"ClientPassword", Guess(code)}}));
}

}  // namespace
}  // namespace crownlane::server
