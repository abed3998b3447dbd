/*
 * Plays the card game through a test server, from the stage win that offers it to the reply that
 * settles the bet. An offer is won by starting and clearing stage 0 until the clear reply shows
 * one. Gold and tickets are written straight into the account, so a test knows its amounts before
 * it bets. An offer serves one game and is lost when another stage starts, which is why the tests
 * bet right after winning one. The long run sets the offer flag itself and checks the odds
 * instead.
 */
#include <gtest/gtest.h>

#include "tests/support/TestServer.h"

namespace crownlane::server {
namespace {

// The value in column 10 of the stage clear reply that means the card game is offered.
constexpr int kOffer = 5;

class CardGame : public testing::Test {
protected:
    /// Wins stage 0 until one offers the game; each start drops the offer of the one before.
    void WinAnOffer() {
        // The bound turns an offer that never comes into a failure instead of an endless loop.
        for (int tries = 0; tries < 200; ++tries) {
            const ReplyRow start =
                m_Server.Send("startstage", {{"StageIndex", 0}, {"isEliteNormalDungeon", 0}, {"isEliteDungeon", 0}})
                    .Row();
            // The start count comes from the start reply just received, so each clear closes its
            // own start.
            const ReplyRow end = m_Server
                                     .Send("stageclear", {{"StageStartCnt", start.Int(1)},
                                                          {"StageIndex", 0},
                                                          {"isClear", 1},
                                                          {"DropCoinCnt", 0},
                                                          {"ExpValue", 0},
                                                          {"ItemDropCnt", "0,0,0,0"}})
                                     .Row();
            if (end.Int(10) == kOffer) return;
        }
        // FAIL returns from this helper only; the calling test runs on, and its first accepted bet
        // then fails as well.
        FAIL() << "no stage offered the card game";
    }

    void SetGold(std::int64_t gold) {
        // Assigns the balance instead of adding to it, so whatever the stages paid before does not
        // matter.
        m_Server.Arrange([gold](Call& call) { call.account.m_Balances[static_cast<int>(Currency::Gold)] = gold; });
    }

    void GiveTickets() {
        m_Server.Arrange([](Call& call) { call.account.Grant(Currency::Ticket, 10'000); });
    }

    TestServer m_Server;
};

TEST_F(CardGame, NeedsAnOfferAndPlaysItOnce) {
    GiveTickets();
    EXPECT_TRUE(m_Server.Refuses("trycardgame", {{"BattingGold", 100}, {"BattingNum", 0}}));
    WinAnOffer();
    // Set after the stage wins, so that 1001 is exactly one gold more than the player holds.
    SetGold(1000);
    // A bet must be plain digits from 1 up to the gold held. None of these refusals uses up the
    // offer, since the valid bet below is still taken.
    for (const char* bet : {"abc", "-5", "0", "1001", "+5", " 5", "1e3", ""}) {
        EXPECT_TRUE(m_Server.Refuses("trycardgame", {{"BattingGold", bet}, {"BattingNum", 0}})) << bet;
    }
    for (const char* card : {"3", "-1", "a"}) {
        EXPECT_TRUE(m_Server.Refuses("trycardgame", {{"BattingGold", 100}, {"BattingNum", card}})) << card;
    }
    // Stakes all the gold. A win pays 3 x 1000 = 3000, a gain of 2000 over the stake; a loss
    // leaves 0 and reports the 1000 lost.
    const ReplyRow row = m_Server.Send("trycardgame", {{"BattingGold", "1000"}, {"BattingNum", 2}}).Row();
    const bool won = row.Int(1) == 1;
    EXPECT_EQ(row.Long(2), won ? 3000 : 0);
    EXPECT_EQ(row.Long(3), won ? 2000 : 1000);
    EXPECT_EQ(m_Server.Me().Gold(), row.Long(2));
    // Gold is given back so that the spent offer, not an empty purse, is what refuses the second
    // bet.
    SetGold(1000);
    EXPECT_TRUE(m_Server.Refuses("trycardgame", {{"BattingGold", 100}, {"BattingNum", 0}}));
}

TEST_F(CardGame, TheNextStageDropsAnUnusedOffer) {
    GiveTickets();
    WinAnOffer();
    // Starting is enough to drop the offer; this stage is never cleared.
    m_Server.Send("startstage", {{"StageIndex", 0}, {"isEliteNormalDungeon", 0}, {"isEliteDungeon", 0}});
    EXPECT_TRUE(m_Server.Refuses("trycardgame", {{"BattingGold", 1}, {"BattingNum", 0}}));
}

TEST_F(CardGame, OverManyGamesOneInThreeWinsAndTheNetIsNearNothing) {
    constexpr int kGames = 3000;
    constexpr std::int64_t kBet = 1000;
    // Even 3000 losses of 1000 take 3 million, so the billion cannot run out.
    constexpr std::int64_t kStart = 1'000'000'000;
    SetGold(kStart);
    int wins = 0;
    for (int game = 0; game < kGames; ++game) {
        // A game uses its offer up, so the flag is set again before every bet.
        m_Server.Arrange([](Call& call) { call.account.m_Rewards.m_CardGameOffered = true; });
        if (m_Server.Send("trycardgame", {{"BattingGold", kBet}, {"BattingNum", game % 3}}).Row().Int(1) == 1) ++wins;
    }
    // About 1000 wins are expected with a standard deviation near 26, so 80 leaves room for about
    // three deviations.
    EXPECT_NEAR(wins, kGames / 3, 80);
    const std::int64_t net = m_Server.Me().Gold() - kStart;
    // A win nets 2000 and a loss costs 1000, so 80 wins too many or too few move the net by 80 x
    // 3000 = 240,000, which is just this limit.
    EXPECT_LE(std::abs(net), kGames * kBet * 8 / 100) << net;
}

}  // namespace
}  // namespace crownlane::server
