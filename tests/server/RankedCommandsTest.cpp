/*
 * Checks the three ranked modes, whose commands differ only in the mode's name and the key of the
 * score. Each start charges a price that rises with the day's attempts and returns the count its
 * end must carry; the end stores the day's best score and answers with a rank among seeded players
 * and real ones. Moving the clock by a day brings new lists, first prices again and rewards by
 * mail, so the tests send a request after each turn before they look at the mails.
 */
#include <gtest/gtest.h>

#include "base/Numbers.h"
#include "server/core/Calendar.h"
#include "tables/data/RankRules.h"
#include "tests/support/TestServer.h"

namespace crownlane::server {
namespace {

// The ranking reply lists this many players, yet the rank itself can lie beyond it, as the last
// place of 37 below shows.
constexpr int kTop = 30;
constexpr int kSeededRanked = 36;

class RankedCommands : public testing::Test {
protected:
    ReplyPacket Start(const std::string& mode) {
        return m_Server.Send("start" + mode,
                             {{"StageStartCnt", m_Server.Me().m_Progress.m_StageStartCount}, {"VerCheck12", "check"}});
    }

    // The score is text so that fractions, words and empty values can be sent as they are.
    ReplyPacket End(const std::string& mode, const std::string& key, int startCount, const std::string& score) {
        return m_Server.Send("end" + mode, {{"StageStartCnt", startCount}, {key, score}, {"PlayTime", 30}});
    }

    /// Row 0 and then the listed players' scores.
    std::vector<std::int64_t> Scores(const std::string& mode) {
        std::vector<std::int64_t> scores;
        // In row 0 column 2 is the player's own rank, not a score, so callers leave out the first
        // element.
        m_Server.Send(mode + "ranking").ForEachRow([&](const ReplyRow& row) { scores.push_back(row.Long(2)); });
        return scores;
    }

    // Row 0 describes the player: the day's attempts, the best score, the rank and how many are
    // ranked.
    ReplyRow Own(const std::string& mode) { return m_Server.Send(mode + "ranking").Row(); }

    TestServer m_Server{TestServer::kVeteran};
};

TEST_F(RankedCommands, EachStartCostsOneHundredMoreTodayAndTheBestEndOfTheDayCounts) {
    // A copy, so its balances stay as they were before the first start.
    const Account before = m_Server.Me();
    const ReplyRow first = Start("maxdpsbattle").Row();
    EXPECT_EQ(first.Long(2), before.Rubies() - 100);
    EXPECT_EQ(first.Int(3), ServerDate(ToLong(m_Server.m_Clock.Now())).Weekday());
    const ReplyRow firstEnd = End("maxdpsbattle", "MaxDPS", first.Int(1), "5000000.75").Row();
    EXPECT_EQ(firstEnd.Int(1), first.Int(1));
    // The fraction is cut off, not rounded: 5000000.75 would otherwise become 5,000,001.
    EXPECT_EQ(firstEnd.Long(3), 5'000'000);

    const ReplyRow second = Start("maxdpsbattle").Row();
    // 100 for the first start and 200 for the second make 300.
    EXPECT_EQ(second.Long(2), before.Rubies() - 300);
    const ReplyRow secondEnd = End("maxdpsbattle", "MaxDPS", second.Int(1), "10").Row();
    EXPECT_EQ(secondEnd.Long(3), 5'000'000) << "a worse run keeps the day's best";
    EXPECT_EQ(secondEnd.Int(2), firstEnd.Int(2));

    const ReplyRow own = Own("maxdpsbattle");
    EXPECT_EQ(own.Int(0), 2);
    EXPECT_EQ(own.Long(1), 5'000'000);
    EXPECT_EQ(own.Int(2), firstEnd.Int(2));
    // The seeded players and the veteran, who is ranked once however often he plays.
    EXPECT_EQ(own.Int(3), kSeededRanked + 1);

    const ReplyRow infinity = Start("infinitydungeon").Row();
    // This mode is paid in tickets, and its first start costs 100 although two trials were started
    // before.
    EXPECT_EQ(infinity.Long(2), before.Balance(Currency::Ticket) - 100) << "each mode counts its own attempts";
    EXPECT_EQ(Own("avgdpsbattle").Int(2), 0) << "no rank before a score of the day";

    m_Server.m_Clock.Advance(kSecondsPerDay);
    // 100 + 200 + 100 rubies over the two days; without the new day the third start would bring
    // the sum to 600.
    EXPECT_EQ(Start("maxdpsbattle").Row().Long(2), before.Rubies() - 400) << "the first price again the next day";
}

TEST_F(RankedCommands, TheListIsTheDaysTopThirtyBestFirstAndDrawnAfreshEachDay) {
    const std::vector<std::int64_t> today = Scores("infinitydungeon");
    ASSERT_EQ(today.size(), 1u + kTop);
    // Starts at the second element, because the first is the player's own rank.
    EXPECT_TRUE(std::is_sorted(today.begin() + 1, today.end(), std::greater()));
    EXPECT_GT(today.back(), 0);
    EXPECT_NE(Scores("avgdpsbattle"), today);

    m_Server.Restart();
    // The seeded scores of a day must come out the same however often the server is restarted.
    EXPECT_EQ(Scores("infinitydungeon"), today) << "the same world after a restart";
    m_Server.m_Clock.Advance(kSecondsPerDay);
    EXPECT_NE(Scores("infinitydungeon"), today);
}

TEST_F(RankedCommands, ForgedEndsAndStartsGainNothing) {
    // The second start replaces this one, so its count is no longer accepted.
    const int stale = Start("infinitydungeon").Row().Int(1);
    const int started = Start("infinitydungeon").Row().Int(1);
    const std::string avg = "avgdpsbattle";
    // Two cases carry a wrong count, one before and one after the open start, and one carries the
    // right count to another mode. The others have a score that is negative, a word, in exponent
    // form, infinite or empty.
    struct Case {
        std::string m_Command;
        std::string m_Key;
        int m_StartCount;
        std::string m_Score;
    } const cases[] = {
        {"infinitydungeon", "AttackPoint", stale, "1"},       {"avgdpsbattle", "AvgDPS", started, "1"},
        {"infinitydungeon", "AttackPoint", started, "-1"},    {"infinitydungeon", "AttackPoint", started, "ten"},
        {"infinitydungeon", "AttackPoint", started, "1.5e3"}, {"maxdpsbattle", "MaxDPS", started, "inf"},
        {"infinitydungeon", "AttackPoint", started + 1, "1"}, {"infinitydungeon", "AttackPoint", started, ""},
    };
    for (const Case& forged : cases) {
        EXPECT_TRUE(m_Server.Refuses(
            "end" + forged.m_Command,
            {{"StageStartCnt", forged.m_StartCount}, {forged.m_Key, forged.m_Score}, {"PlayTime", 30}}))
            << forged.m_Command << " " << forged.m_StartCount << " " << forged.m_Score;
    }
    // The open start is still good after all those refusals, so a bad end doesn't use it up.
    EXPECT_TRUE(End("infinitydungeon", "AttackPoint", started, "77").IsOk());
    EXPECT_TRUE(
        m_Server.Refuses("endinfinitydungeon", {{"StageStartCnt", started}, {"AttackPoint", 77}, {"PlayTime", 30}}))
        << "twice";

    const int maxStart = Start("maxdpsbattle").Row().Int(1);
    // A nan fails every ordered comparison, so a mere check for a negative score would let it
    // through. -0.5 would be cut to 0 if it were not refused first, and 1e400 is too large for a
    // double.
    for (const std::string score : {"nan", "-0.5", "1e400"}) {
        EXPECT_TRUE(
            m_Server.Refuses("endmaxdpsbattle", {{"StageStartCnt", maxStart}, {"MaxDPS", score}, {"PlayTime", 30}}))
            << score;
    }

    // Each balance is one short of the next price: two dungeon starts make the third cost 300
    // tickets, and one trial makes the second cost 200 rubies. Both still cover a first start at
    // 100.
    m_Server.Arrange([](Call& call) {
        call.account.m_Balances[static_cast<int>(Currency::Ruby)] = 199;
        call.account.m_Balances[static_cast<int>(Currency::Ticket)] = 299;
    });
    EXPECT_TRUE(m_Server.Refuses("startinfinitydungeon", {{"StageStartCnt", 0}, {"VerCheck12", "check"}}, "0"))
        << "the third costs 300";
    EXPECT_TRUE(m_Server.Refuses("startmaxdpsbattle", {{"StageStartCnt", 0}, {"VerCheck12", "check"}}, "0"))
        << "the second trial costs 200";
    EXPECT_TRUE(Start(avg).IsOk()) << "the first of another mode costs 100";
}

TEST_F(RankedCommands, ADaysTurnMailsEachRankedRealPlayerItsRewardOnce) {
    const ReplyRow start = Start("avgdpsbattle").Row();
    const int rank = End("avgdpsbattle", "AvgDPS", start.Int(1), "999999999999").Row().Int(2);
    // The score lies above all seeded ones, so the reward to expect is that of the first place.
    ASSERT_EQ(rank, 1);
    const int mailsBefore = static_cast<int>(m_Server.Me().m_Mails.size());

    m_Server.m_Clock.Advance(kSecondsPerDay);
    // Any request will do here; it gives the server the occasion to notice the new day.
    m_Server.Send("gettimeticket");
    const Account after = m_Server.Me();
    ASSERT_EQ(after.m_Mails.size(), mailsBefore + 1u);
    EXPECT_EQ(after.m_Mails.back().m_Kind, "AvgDPSBattleReward");
    EXPECT_EQ(after.m_Mails.back().m_Amount, RankRewardRubies(1));
    EXPECT_EQ(Own("avgdpsbattle").Int(2), 0) << "the new day's list starts empty";

    // No score was made on the second day, so this turn has nothing to reward.
    m_Server.m_Clock.Advance(kSecondsPerDay);
    m_Server.Send("gettimeticket");
    EXPECT_EQ(m_Server.Me().m_Mails.size(), after.m_Mails.size()) << "once per list and day";
}

TEST_F(RankedCommands, OnlyTheFirstSixteenArePaidAndSeededPlayersNever) {
    const ReplyRow start = Start("infinitydungeon").Row();
    // Below every seeded player: the last place.
    const ReplyRow end = End("infinitydungeon", "AttackPoint", start.Int(1), "0").Row();
    // All 36 seeded players are ahead, which gives place 37, far behind the sixteen that are paid.
    EXPECT_EQ(end.Int(2), kSeededRanked + 1);
    const size_t mailsBefore = m_Server.Me().m_Mails.size();
    m_Server.m_Clock.Advance(kSecondsPerDay);
    m_Server.Login();
    EXPECT_EQ(m_Server.Me().m_Mails.size(), mailsBefore);
    m_Server.Arrange([](Call& call) {
        for (const Account* player : call.world.Players()) {
            // An account without a credential is a seeded one. Its scores are not kept in the
            // account, so the turn of the day finds nothing there to pay.
            if (player->m_Identity.m_Credential.empty()) {
                EXPECT_TRUE(player->m_RankedScores.empty());
            }
        }
    });
}

TEST(RankedLists, ACappedPartyLandsMidListAndFourStartersNearTheEnd) {
    // What such parties were measured to score, with automatic skills, in each mode; the infinity dungeon's runs vary
    // the most, and its worst and best both count.
    struct Case {
        std::string m_Mode;
        std::string m_Key;
        std::string m_Capped;
        std::string m_Starters;
    } const cases[] = {{"infinitydungeon", "AttackPoint", "330000000", "290000"},
                       {"infinitydungeon", "AttackPoint", "830000000", "290000"},
                       {"maxdpsbattle", "MaxDPS", "34000000", "90000"},
                       {"avgdpsbattle", "AvgDPS", "4900000", "21000"}};
    TestServer server(TestServer::kVeteran);
    const auto rank = [&server](const Case& mode, const std::string& score) {
        // Granted before each start, because the dungeon is started twice a day and its price
        // rises.
        server.Arrange([](Call& call) {
            call.account.Grant(Currency::Ticket, 1000);
            call.account.Grant(Currency::Ruby, 1000);
        });
        const int start = server.Send("start" + mode.m_Mode, {{"VerCheck12", "check"}}).Row().Int(1);
        return server.Send("end" + mode.m_Mode, {{"StageStartCnt", start}, {mode.m_Key, score}, {"PlayTime", 30}})
            .Row()
            .Int(2);
    };
    // Several days, since each draws new seeded scores and the bounds have to hold for all of
    // them.
    for (int day = 0; day < 5; ++day) {
        // The order of the two dungeon cases matters: the day's best counts, so the 830 million
        // run would hide the rank of the 330 million one if it came first.
        for (const Case& mode : cases) {
            SCOPED_TRACE(mode.m_Mode + " on day " + std::to_string(day));
            server.Login("tester");
            const int capped = rank(mode, mode.m_Capped);
            // From place 8 to 26 the party is inside the thirty shown, with room on both sides.
            EXPECT_GE(capped, 8);
            EXPECT_LE(capped, 26);
            server.Login("newcomer");
            // Place 32 or worse. The capped party is ahead as well, so about six seeded players at
            // most are left behind the starters.
            EXPECT_GE(rank(mode, mode.m_Starters), kSeededRanked - 4);
        }
        // Brings new lists and puts the prices back to the first step.
        server.m_Clock.Advance(kSecondsPerDay);
    }
}

}  // namespace
}  // namespace crownlane::server
