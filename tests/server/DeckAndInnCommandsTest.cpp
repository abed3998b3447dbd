/*
 * Sends party, deck, inn and passive commands with true and made-up values and checks that the
 * server goes by its own account and tables. Arrange writes the state a case needs straight into
 * the account, which spares playing up to it, and the replies or a fresh copy of the account then
 * show the outcome. Each test has its own server, so none depends on another's order.
 */
#include <gtest/gtest.h>

#include "tables/data/InnRules.h"
#include "tables/data/StageRules.h"
#include "tests/support/TestServer.h"

namespace crownlane::server {
namespace {

constexpr int kStranger = 99'999;

int Grant(TestServer& server, int bornGrade) {
    int uniqueIndex = 0;
    // The hero's number is carried out through the captured variable, since the hero itself stays
    // in the server's account.
    server.Arrange([&](Call& call) { uniqueIndex = call.GrantHero(call.RandomKind(bornGrade)).m_UniqueIndex; });
    return uniqueIndex;
}

TEST(DeckCommands, RefuseAPartyOrAPetThatIsNotThePlayers) {
    TestServer server;
    const int own = server.Me().m_Decks.m_Party[0];
    // In turn: a hero the player lacks, one hero in two slots, a party of one slot instead of
    // four, and a pet the player lacks.
    const std::pair<std::vector<int>, int> forged[] = {
        {{kStranger, -1, -1, -1}, -1}, {{own, own, -1, -1}, -1}, {{own}, -1}, {{own, -1, -1, -1}, 3}};
    for (const auto& [party, pet] : forged) {
        EXPECT_TRUE(
            server.Refuses("setselectedchar",
                           {{"ChangeSelectedCharString", party}, {"CurBattleRating", 1}, {"iSelectedPetIndex", pet}}));
    }
}

TEST(DeckCommands, TheInnsSaveKeepsThePetsAndDropsHeroesThatAreGone) {
    TestServer server(TestServer::kVeteran);
    // The request below names no pet, so both values must come through the save untouched.
    server.Arrange([](Call& call) { call.account.m_Decks.m_Pet = call.account.m_Decks.m_Pets[7] = 1; });
    Decks sent = server.Me().m_Decks;
    // An unknown hero empties its slot instead of failing the whole save, and a deck slot may
    // repeat a hero of the party.
    sent.m_Heroes[0] = kStranger;
    sent.m_Heroes[1] = sent.m_Party[0];
    ASSERT_TRUE(server
                    .Send("changeselectedchar", {{"ChangeSelectedCharString", sent.m_Party},
                                                 {"Deck", sent.m_Heroes},
                                                 {"CurSelectedDeckIndex", 21},
                                                 {"CurBattleRating", 5}})
                    .IsOk());
    const Decks kept = server.Me().m_Decks;
    EXPECT_EQ(kept.m_Heroes[0], kEmptySlot);
    EXPECT_EQ(kept.m_Heroes[1], sent.m_Party[0]);
    EXPECT_EQ(kept.m_Pets, sent.m_Pets);
    EXPECT_EQ(kept.m_Pet, 1);
}

TEST(DeckCommands, AnEliteBossIsResetFiveTimesADayOnceItsEntriesAreSpent) {
    TestServer server(TestServer::kVeteran);
    const auto rubies = server.Me().Rubies();
    EXPECT_TRUE(server.Refuses("resetelitedungeon", {{"WMTIndex", 7}}));
    // Entries are spent afresh each round because a reset is refused while some are left. The last
    // round goes one past the daily limit, so it must fail and cost nothing.
    for (int reset = 0; reset <= kEliteResetsPerDay; ++reset) {
        server.Arrange([](Call& call) { call.account.m_Today.m_EliteEntries.Set(7, kEliteBossEntriesPerDay); });
        EXPECT_EQ(server.Send("resetelitedungeon", {{"WMTIndex", 7}}).IsOk(), reset < kEliteResetsPerDay);
    }
    EXPECT_EQ(server.Me().Rubies(), rubies - 5'000);
}

TEST(InnCommands, ExpansionsGrowDearerAndEndAtTwenty) {
    TestServer server(TestServer::kVeteran);
    // With 19 slots added, one more reaches twenty: it costs 20,000 rubies, and the next is
    // refused.
    server.Arrange([](Call& call) { call.account.m_AddInnSlot = 19; });
    const auto rubies = server.Me().Rubies();
    EXPECT_EQ(server.Send("expandinn").Row().Long(1), rubies - 20'000);
    EXPECT_TRUE(server.Refuses("expandinn"));
}

TEST(InnCommands, ASkillCostsWhatTheTableSays) {
    TestServer server(TestServer::kVeteran);
    const int hero = Grant(server, 3);
    server.Arrange([=](Call& call) { call.account.OwnedHero(hero).m_SkillLevel = 95; });
    const auto price = [&](int step) { return server.Tables().Get_SLU_NeedPrice(95, 95 + step); };
    // The first two pairs carry a wrong price or step. The last two offer the table's price for 2
    // and 10 levels and are refused from level 95 all the same, so a right price is not enough.
    const std::pair<int, std::int64_t> forged[] = {{1, 0}, {-1, 0}, {2, price(2)}, {10, price(10)}};
    for (const auto& [step, paid] : forged) {
        EXPECT_TRUE(server.Refuses("skilllevelup",
                                   {{"LevelUpValue", step}, {"NeedPrice", paid}, {"TargetCharUniqueIndex", hero}}));
    }
    const auto gold = server.Me().Gold();
    server.Send("skilllevelup", {{"LevelUpValue", 1}, {"NeedPrice", price(1)}, {"TargetCharUniqueIndex", hero}});
    EXPECT_EQ(server.Me().Gold(), gold - price(1));
    EXPECT_EQ(server.Me().OwnedHero(hero).m_SkillLevel, 96);
}

TEST(InnCommands, PassivesGoByTheHerosOwnKindWhateverTheRequestClaims) {
    TestServer server(TestServer::kVeteran);
    // The request claims grade 7 for a hero granted at grade 5, and the hero's own grade decides.
    EXPECT_TRUE(server.Refuses("passiveopen", {{"DefaultGrade", 7}, {"UniqueIndex", Grant(server, 5)}}));
    EXPECT_TRUE(server.Refuses("passiveopen", {{"UniqueIndex", kStranger}}));

    const int hero = Grant(server, 7);
    const int kind = server.Me().OwnedHero(hero).m_CharIndex;
    const TestServer::Keys keys = {{"UniqueIndex", hero}, {"iCharCardIndex", 0}, {"iNeedPieceCnt", 0}};
    // Pieces are kept by hero kind, not by the hero's own number. The commands up to the second
    // plain reset use ten, so 19 leave 9, too few for that reset.
    server.Arrange([=](Call& call) { call.account.m_Belongings.m_CardPieces.Set(kind, 19); });
    const auto rubies = server.Me().Rubies();
    EXPECT_TRUE(server.Refuses("passivereset", keys));
    ASSERT_TRUE(server.Send("passiveopen", keys).IsOk());
    EXPECT_TRUE(server.Refuses("passiveopen", keys));
    ASSERT_TRUE(server.Send("passivereset", keys).IsOk());
    ASSERT_TRUE(server.Send("passiveopen", keys).IsOk());
    EXPECT_TRUE(server.Refuses("passivereset", keys)) << "nine pieces are left";
    // The rubies were counted before the first opening, so the 5,200 cover all that was spent
    // since, not this command alone.
    EXPECT_EQ(server.Send("passiverubyreset", keys).Row().Long(3), rubies - 200 - 5'000);
}

}  // namespace
}  // namespace crownlane::server
