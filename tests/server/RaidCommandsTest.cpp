/*
 * Runs raids with borrowed friends: startraid takes a boss and a friend list and charges tickets,
 * and endraid settles that start once. A beaten boss and the friends used are closed for the rest
 * of the day unless resetraid is paid for. The fixture prepares friends, a stranger and a boss
 * before each test, and the refusal checks are arranged so that one cause at a time is at work.
 */
#include <gtest/gtest.h>

#include "server/core/Clan.h"
#include "server/social/FriendWorld.h"
#include "tests/support/TestServer.h"

namespace crownlane::server {
namespace {

/// The veteran with four seeded friends.
class RaidCommands : public testing::Test {
protected:
    // Befriends the first four seeded players found and keeps the fifth as the stranger; later
    // ones change nothing, because m_Stranger is then no longer 0.
    void SetUp() override {
        m_Server.Arrange([this](Call& call) {
            for (const Account* player : call.world.Players()) {
                if (!IsSeededPlayer(*player)) continue;
                if (m_Friends.size() < 4) {
                    m_Friends.push_back(player->m_Identity.m_ID);
                    MakeFriends(call.world, call.account.m_Identity.m_ID, player->m_Identity.m_ID);
                } else if (!m_Stranger) {
                    m_Stranger = player->m_Identity.m_ID;
                }
            }
        });
        // The boss's own index, not its position in the table, is what the commands expect.
        m_Boss = m_Server.Tables().RaidBosses().Records().front()->m_Index;
    }

    std::string List(std::initializer_list<int> ids) {
        std::string text;
        // The last ID gets its comma too: {5, 8} gives "5,8,", and no IDs give "".
        for (const int id : ids) text += std::to_string(id) + ",";
        return text;
    }
    ReplyPacket Start(const std::string& friends, int boss) {
        return m_Server.Send("startraid", {{"StageStartCnt", m_Server.Me().m_Progress.m_StageStartCount},
                                           {"RaidBossIndex", boss},
                                           {"UsedFriendList", friends}});
    }
    bool StartRefused(const std::string& friends, int boss) {
        return m_Server.Refuses("startraid", {{"StageStartCnt", m_Server.Me().m_Progress.m_StageStartCount},
                                              {"RaidBossIndex", boss},
                                              {"UsedFriendList", friends}});
    }

    TestServer m_Server{TestServer::kVeteran};
    std::vector<int> m_Friends;
    int m_Stranger = 0;
    int m_Boss = 0;
};

TEST_F(RaidCommands, ThreeFriendsFightOnceADayAndAWinIsPaidOnce) {
    const std::int64_t tickets = m_Server.Me().Balance(Currency::Ticket);
    const ReplyRow start = Start(List({m_Friends[0], m_Friends[1], m_Friends[2]}), m_Boss).Row();
    EXPECT_EQ(start.Text(2), List({m_Friends[0], m_Friends[1], m_Friends[2]}));
    EXPECT_LT(start.Long(3), tickets);
    // Read after the start, so that only the end's pay is measured.
    const std::int64_t gold = m_Server.Me().Gold();
    const ReplyRow end =
        m_Server.Send("endraid", {{"StageStartCnt", start.Int(1)}, {"RaidBossIndex", m_Boss}, {"isWin", 1}}).Row();
    // A win pays twice the boss's m_RewardGold.
    EXPECT_EQ(end.Long(2), gold + 2 * m_Server.Tables().RaidBosses().Records().front()->m_RewardGold);
    EXPECT_EQ(end.Text(3).substr(0, 2), "1,");
    EXPECT_EQ(end.Int(4), 1);
    EXPECT_TRUE(m_Server.Refuses("endraid", {{"StageStartCnt", start.Int(1)}, {"RaidBossIndex", m_Boss}, {"isWin", 1}}))
        << "an end is paid once";
    // Sent without friends, so used friends can't be the reason for the refusal.
    EXPECT_TRUE(StartRefused("", m_Boss)) << "beaten today";
    EXPECT_EQ(m_Server.Me().m_Today.m_Quests[5], 1)
        << "an accepted start counts for the day's raid quest, a refused one not";

    const std::int64_t rubies = m_Server.Me().Rubies();
    EXPECT_EQ(m_Server.Send("resetraid").Row().Long(1), rubies - 1000);
    EXPECT_EQ(m_Server.Send("raidinfo").Row().Text(1), "");
    EXPECT_TRUE(Start(List({m_Friends[0]}), m_Boss).IsOk()) << "the reset frees the boss and the friends";
}

TEST_F(RaidCommands, ForgedFriendListsAreRefused) {
    // A boss not fought in this test, so the refusal near the end can only come from the friend.
    const int second = m_Server.Tables().RaidBosses().Records().at(1)->m_Index;
    // In order: someone who is no friend, the same friend twice, four friends where three are the
    // most, and a piece that is not a number.
    const std::string cases[] = {List({m_Stranger}), List({m_Friends[0], m_Friends[0]}),
                                 List({m_Friends[0], m_Friends[1], m_Friends[2], m_Friends[3]}), "x1,"};
    for (const std::string& friends : cases) EXPECT_TRUE(StartRefused(friends, m_Boss)) << friends;
    EXPECT_TRUE(StartRefused("", 999'999)) << "no such boss";

    // The single character 7 is dropped and the rest of the list still counts, while "x1," above
    // spoils its whole list.
    const ReplyRow start = Start(List({m_Friends[0]}) + "7,", m_Boss).Row();
    EXPECT_EQ(start.Text(2), List({m_Friends[0]})) << "a piece of one character names nobody";
    // A lost raid uses up the friend just as a won one would.
    m_Server.Send("endraid", {{"StageStartCnt", start.Int(1)}, {"RaidBossIndex", m_Boss}, {"isWin", 0}});
    EXPECT_TRUE(StartRefused(List({m_Friends[0]}), second)) << "a friend used today";
    // One ruby less than the reset's price of 1000.
    m_Server.Arrange([](Call& call) { call.account.m_Balances[static_cast<int>(Currency::Ruby)] = 999; });
    EXPECT_TRUE(m_Server.Refuses("resetraid")) << "too few rubies";
}

}  // namespace
}  // namespace crownlane::server
