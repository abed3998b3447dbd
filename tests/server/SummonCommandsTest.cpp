/*
 * Summons heroes by command on a veteran's server, with a timer, at once and with the special
 * stone. The tests compare the replies and the account before and after, and send requests that
 * must be refused. Some change the account directly first, to reach a state that play would take
 * long to give.
 */
#include <gtest/gtest.h>

#include "tables/data/SummonRules.h"
#include "tests/support/TestServer.h"

namespace crownlane::server {
namespace {

constexpr int kGoldenFeather = 3;

TEST(SummonCommands, ATimedSummonOutlivesARestartAndYieldsOneHeroWhenItsTimeIsUp) {
    TestServer server(TestServer::kVeteran);
    const size_t heroes = server.Me().m_Heroes.size();
    ASSERT_TRUE(server.Send("startsummon", {{"SummonGrade", kGoldenFeather}}).IsOk());
    // One timed summon runs at a time, whatever the grade of the second.
    EXPECT_TRUE(server.Refuses("startsummon", {{"SummonGrade", 0}}));

    server.m_Clock.Advance(541);
    server.Restart();
    EXPECT_EQ(server.Login().m_SummonStoneGrade, kGoldenFeather);
    // After 541 seconds the hero is not ready, so the summon is refused until the skip is paid,
    // which costs 30 gold at this point.
    EXPECT_TRUE(server.Refuses("summon"));
    const std::int64_t gold = server.Me().Gold();
    EXPECT_EQ(server.Send("skipsummon").Row().Long(2), gold - 30);
    EXPECT_GE(server.Send("summon").Row().Int(3), 4);
    // Taking the hero ends the summon, which leaves nothing to take or to skip.
    EXPECT_TRUE(server.Refuses("summon"));
    EXPECT_TRUE(server.Refuses("skipsummon"));
    EXPECT_EQ(server.Me().m_Heroes.size(), heroes + 1);
}

TEST(SummonCommands, ForgedRequestsLoseNothing) {
    TestServer server(TestServer::kVeteran);
    const auto refusesOne = [&](int stone, int element) {
        return server.Refuses("instantsummon", {{"SummonGrade", stone}, {"ElementType", element}});
    };
    const auto refusesAll = [&](int stone, int count) {
        return server.Refuses("instantsummonall",
                              {{"SummonGrade", stone}, {"SummonCnt", count}, {"3GradeAutoSell", 1}});
    };
    for (const int stone : {-1, 6}) EXPECT_TRUE(refusesOne(stone, kAnyElement)) << stone;
    for (const int element : {-2, 5}) EXPECT_TRUE(refusesOne(kSpecialSummonGrade, element)) << element;
    // The count 2,000,000,000 fits a 32-bit int, but times a price of 2 or more it does not, so
    // the count has to be refused before a product in int could wrap.
    for (const int count : {-1, 0, 31, 2'000'000'000}) EXPECT_TRUE(refusesAll(0, count)) << count;
    EXPECT_TRUE(refusesAll(kSpecialSummonGrade, 1));

    const Account rich = server.Me();
    // The first hardship empties the purse. The second takes away as many added slots as are free,
    // which leaves no room for a hero.
    const std::function<void(Call&)> hardships[] = {
        [](Call& call) { call.account.m_Balances = {}; },
        [](Call& call) { call.account.m_AddInnSlot -= call.account.FreeHeroSlots(); },
    };
    for (const auto& hardship : hardships) {
        // The full account is put back before each hardship, so the lack of slots is met with the
        // purse filled again.
        server.Arrange([&](Call& call) { call.account = rich; });
        server.Arrange(hardship);
        EXPECT_TRUE(refusesOne(0, kAnyElement));
        EXPECT_TRUE(refusesOne(kSpecialSummonGrade, kAnyElement));
        EXPECT_TRUE(refusesAll(0, 1));
    }
}

TEST(SummonCommands, TheSpecialSummonKeepsItsElementItsPriceAndItsPromise) {
    TestServer server(TestServer::kVeteran);
    const auto summon = [&](int element) {
        return server.Send("instantsummon", {{"SummonGrade", kSpecialSummonGrade}, {"ElementType", element}}).Row();
    };
    // The gauge stands one short of a hundred. The five summons that name an element have to leave
    // it there, since the one for any element must still give the seventh grade and set the gauge
    // to 0.
    server.Arrange([](Call& call) { call.account.m_Summoning.m_SeventhGradeGauge = 99; });
    // Element 3 costs 1000 rubies and the others 500. The balance is read anew before each summon,
    // so each price is checked by itself.
    for (const auto& [element, price] : {std::pair{0, 500}, {1, 500}, {2, 500}, {3, 1000}, {4, 500}}) {
        const std::int64_t rubies = server.Me().Rubies();
        const ReplyRow row = summon(element);
        EXPECT_EQ(server.Tables().Find_CHT_Table(row.Int(1))->m_Elements, element);
        EXPECT_EQ(row.Long(6), rubies - price);
    }
    const ReplyRow hundredth = summon(kAnyElement);
    EXPECT_EQ(hundredth.Int(3), 7);
    EXPECT_EQ(hundredth.Int(7), 0);
}

}  // namespace
}  // namespace crownlane::server
