/*
 * Plays the bridge mode through the server's commands: a bridge lists five enemies, each fight is
 * a start followed by an end, and five beaten places allow one reward. The start returns a count
 * that the matching end must send back, which ties the two together and lets each start be ended
 * once. The bridge's age and the day's attacks are separate state, so a new bridge does not bring
 * the attacks back. The tests run as a veteran account and move the simulated clock to let bridges
 * and rankings change.
 */
#include <gtest/gtest.h>

#include "base/Parse.h"
#include "tables/data/WarRules.h"
#include "tests/support/TestServer.h"

namespace crownlane::server {
namespace {

class LogbridgeCommands : public testing::Test {
protected:
    ReplyRow Bridge() { return m_Server.Send("getlogbridgeinfo", {{"MyMaxLevel", 1}}).Row(); }
    std::vector<int> Enemies() { return Bridge().Ints(1); }
    int StartCount() { return m_Server.Me().m_Progress.m_StageStartCount; }
    // Sends the start count stored in the account; field 1 of the reply is the count that `End`
    // needs.
    ReplyPacket Start() {
        return m_Server.Send("startlogbridge",
                             {{"StageStartCnt", StartCount()}, {"VerCheck12", "check"}, {"VerCheck13", "check"}});
    }
    ReplyPacket End(int count, int place, bool win = true) {
        return m_Server.Send(
            "endlogbridge",
            {{"AttackIndex", place}, {"EnemyMaxBR", 1}, {"StageStartCnt", count}, {"isWin", win ? 1 : 0}});
    }
    // Returns nothing because ASSERT_TRUE can only be used in a function that returns void. A lost
    // fight is also a valid end, so it must be accepted too.
    void Fight(int place, bool win = true) {
        const int count = Start().Row().Int(1);
        ASSERT_TRUE(End(count, place, win).IsOk());
    }

    TestServer m_Server{TestServer::kVeteran};
};

TEST_F(LogbridgeCommands, ABridgeHoldsFivePlayersNearTheCallerWithTheirHeroes) {
    ReplyPacket reply = m_Server.Send("getlogbridgeinfo", {{"MyMaxLevel", 1}});
    const ReplyRow bridge = reply.Row();
    EXPECT_GT(bridge.Double(0), 0) << "0 would stop the client's timer";
    const std::vector<int> enemies = bridge.Ints(1);
    ASSERT_EQ(enemies.size(), 5U);
    EXPECT_EQ(bridge.Ints(2), std::vector(5, 0));
    EXPECT_EQ(bridge.Int(3), kBridgeAttacksPerDay);
    EXPECT_GT(bridge.Int(4), 0);
    // The first row describes the bridge itself and the rows after it the enemies, which must come
    // in the same order as the list in field 1.
    std::vector<int> rowIDs;
    reply.ForEachRow([&rowIDs](const ReplyRow& row) { rowIDs.push_back(row.Int(0)); });
    EXPECT_EQ(std::vector(rowIDs.begin() + 1, rowIDs.end()), enemies);
    EXPECT_EQ(Enemies(), enemies) << "the same bridge until it is over";

    // The first row carries the party's unique indexes as text in field 4. Each later row is a
    // hero whose own index must occur in that text.
    const ReplyPacket heroes = m_Server.Send("getlogbridgeenemycharinfo", {{"EnemyUserID", enemies[2]}});
    const std::string party = heroes.Row().Text(4);
    int heroRows = 0;
    heroes.ForEachRow([&](const ReplyRow& row) {
        if (heroRows++ == 0) return;
        EXPECT_EQ(row.Size(), 12U);
        EXPECT_NE(party.find(WireText(row.Int(2))), std::string::npos) << "the unique index is at 2";
        EXPECT_GE(row.Int(1), 0);
    });
    // Five rows are the party's row and four heroes.
    EXPECT_EQ(heroRows, 5);
}

TEST_F(LogbridgeCommands, FiveWinsClaimTheGoldAndPointsOnceAndTheNextBridgeIsNew) {
    const ReplyRow bridge = Bridge();
    const std::int64_t gold = m_Server.Me().Gold();
    Fight(0);
    // A loss leaves place 1 unbeaten, so the loop below can fight there again, but it still uses
    // an attack. That makes 1 + 1 + 4 = 6 attacks for five wins.
    Fight(1, false);
    for (int place = 1; place < 5; ++place) Fight(place);
    const ReplyRow after = Bridge();
    EXPECT_EQ(after.Ints(2), std::vector(5, 1));
    EXPECT_EQ(after.Int(3), kBridgeAttacksPerDay - 6);

    const ReplyRow reward = m_Server.Send("getlogbridgereward").Row();
    // The gold paid is the sum that the bridge announced in field 4 before the first fight.
    EXPECT_EQ(reward.Long(1), gold + bridge.Int(4));
    EXPECT_GT(reward.Int(2), 0);
    EXPECT_GT(reward.Int(3), 0);
    EXPECT_TRUE(m_Server.Refuses("getlogbridgereward")) << "once per bridge";

    // The restart shows that the claim, the attacks and the points are read back from the store
    // and not just held in memory.
    m_Server.Restart();
    m_Server.Login();
    const ReplyRow next = Bridge();
    EXPECT_EQ(next.Ints(2), std::vector(5, 0)) << "a claimed bridge gives way to a new one";
    // Six attacks are spent and one is left, so this line also holds the daily number at seven.
    EXPECT_EQ(next.Int(3), 1) << "the day's attacks are kept";
    EXPECT_EQ(next.Int(5), reward.Int(2));
    EXPECT_EQ(next.Int(6), reward.Int(3));
}

TEST_F(LogbridgeCommands, ABridgeLastsAnHourAndTheResetRefillsOnlySpentAttacks) {
    Bridge();
    Fight(3);
    // One second before its end the bridge still shows the win at place 3; at exactly
    // `kBridgeSeconds` a new bridge with no wins replaces it.
    m_Server.m_Clock.Advance(kBridgeSeconds - 1);
    EXPECT_EQ(Bridge().Ints(2)[3], 1);
    m_Server.m_Clock.Advance(1);
    EXPECT_EQ(Bridge().Ints(2), std::vector(5, 0));

    EXPECT_TRUE(m_Server.Refuses("resetlogbridgeattackcnt")) << "attacks are left";
    // Sets all attacks as spent, which both blocks a start and permits the reset that was refused
    // just above.
    m_Server.Arrange([](Call& call) { call.account.m_Today.m_BridgeAttacks = kBridgeAttacksPerDay; });
    EXPECT_TRUE(m_Server.Refuses("startlogbridge", {{"StageStartCnt", StartCount()}}));
    const std::int64_t rubies = m_Server.Me().Rubies();
    const ReplyRow reset = m_Server.Send("resetlogbridgeattackcnt").Row();
    // The reset costs 100 rubies and returns the full number of attacks.
    EXPECT_EQ(reset.Long(1), rubies - 100);
    EXPECT_EQ(reset.Int(2), kBridgeAttacksPerDay);
}

TEST_F(LogbridgeCommands, ForgedRequestsAreRefusedWithNothingGained) {
    const std::vector<int> enemies = Enemies();
    EXPECT_TRUE(
        m_Server.Refuses("endlogbridge", {{"AttackIndex", 0}, {"EnemyMaxBR", 1}, {"StageStartCnt", 0}, {"isWin", 1}}))
        << "an end without a start";
    EXPECT_TRUE(m_Server.Refuses("getlogbridgereward")) << "a reward early";
    const int count = Start().Row().Int(1);
    // Places run from 0 to 4, so these are the nearest values outside. The refusals leave the
    // start open, as the valid end below still succeeds with the same count.
    for (const int place : {-1, 5}) {
        EXPECT_TRUE(m_Server.Refuses(
            "endlogbridge", {{"AttackIndex", place}, {"EnemyMaxBR", 1}, {"StageStartCnt", count}, {"isWin", 1}}))
            << "place " << place;
    }
    ASSERT_TRUE(End(count, 0).IsOk());
    // Place 1 is unbeaten, so only the used count can be the reason for this refusal.
    EXPECT_TRUE(m_Server.Refuses("endlogbridge",
                                 {{"AttackIndex", 1}, {"EnemyMaxBR", 1}, {"StageStartCnt", count}, {"isWin", 1}}))
        << "an end twice";
    // A fresh start gives a valid count, which leaves the beaten place as the only reason.
    const int second = Start().Row().Int(1);
    EXPECT_TRUE(m_Server.Refuses("endlogbridge",
                                 {{"AttackIndex", 0}, {"EnemyMaxBR", 1}, {"StageStartCnt", second}, {"isWin", 1}}))
        << "an end on a beaten place";

    const int me = m_Server.m_UserID;
    EXPECT_TRUE(m_Server.Refuses("getlogbridgeenemycharinfo", {{"EnemyUserID", me}})) << "oneself";
    // Looks for one ID near the first enemy's that is neither on the bridge nor the caller, and
    // stops after testing it. At most six of the 80 candidates are passed over, so one is found.
    for (int id = enemies.front() - 40; id < enemies.front() + 40; ++id) {
        if (std::ranges::count(enemies, id) == 0 && id != me) {
            EXPECT_TRUE(m_Server.Refuses("getlogbridgeenemycharinfo", {{"EnemyUserID", id}}))
                << "off the bridge: " << id;
            break;
        }
    }
}

TEST_F(LogbridgeCommands, TheRankingIsBestFirstAndTheSeededPointsGrowDaily) {
    // Keeps two fields of each row, the player's ID and the points.
    const auto ranking = [this] {
        std::vector<std::pair<int, int>> rows;
        m_Server.Send("logbridgeranking").ForEachRow([&rows](const ReplyRow& row) {
            rows.emplace_back(row.Int(0), row.Int(2));
        });
        return rows;
    };
    const auto today = ranking();
    ASSERT_GE(today.size(), 30U);
    // Compares the points alone, from high to low, so players with equal points may stand in any
    // order.
    EXPECT_TRUE(std::ranges::is_sorted(today, std::greater{}, [](const auto& row) { return row.second; }));
    EXPECT_EQ(Bridge().Int(5), 0) << "no rank without a point";
    m_Server.m_Clock.Advance(86'400);
    const auto tomorrow = ranking();
    const auto pointsOf = [](const auto& rows, int id) {
        return std::ranges::find(rows, id, [](const auto& row) { return row.first; })->second;
    };
    // Follows yesterday's leader by ID, because the order may be different a day later.
    EXPECT_GT(pointsOf(tomorrow, today.front().first), today.front().second);
}

}  // namespace
}  // namespace crownlane::server
