/*
 * Drives the shop commands through an in-process server and compares the account before and after
 * each sale. Tests set balances or progress directly with Arrange, send a command, then read the
 * result from the reply row or from a fresh copy of the account. Prices and product ids come
 * largely from the server's own tables, so the expectations follow the data. The last test calls
 * the ticket arithmetic directly, without a server.
 */
#include <gtest/gtest.h>

#include "tables/data/ShopRules.h"
#include "tests/support/TestServer.h"

namespace crownlane::server {
namespace {

TEST(ServerShop, EachProductIsSoldByOneCommandAtItsListedPrice) {
    constexpr int kForGold = 1;
    TestServer server(TestServer::kVeteran);
    // Each product has to sell once in the loop, so the progress is raised beforehand; a refusal
    // by all five commands would leave sales at 0.
    server.Arrange([](Call& call) { call.account.m_Progress.m_MaxClearNormalStage = 699; });
    for (const ShopTable& product : server.Tables().m_SHT) {
        const Account before = server.Me();
        int sales = 0;
        for (const char* command : {"buygold", "buyticket", "buysummonstone", "buymitbox", "buypotion"}) {
            // The bool adds 0 or 1, so a product accepted by two commands shows up as 2.
            sales += server.Send(command, {{"productId", product.googlecode}}).IsOk();
        }
        const Currency paidIn = product.needpricetype == kForGold ? Currency::Gold : Currency::Ruby;
        EXPECT_EQ(sales, 1) << product.googlecode;
        // The difference spans all five sends, so a command that refused the product and still
        // charged for it would be caught too.
        EXPECT_EQ(before.Balance(paidIn) - server.Me().Balance(paidIn), product.needprice) << product.googlecode;
    }
    // The veteran starts with 30 of each stone and 20 of each material.
    EXPECT_EQ(server.Me().m_Belongings.m_SummonStones[4], 31);
    // These totals come after the whole table has been bought once: 30 + 1 stones and 20 + 10
    // materials.
    EXPECT_EQ(server.Me().m_Belongings.m_Materials[97], 30);
}

TEST(ServerShop, RefusesWhatIsUnknownLockedOrTooDear) {
    TestServer server;
    EXPECT_TRUE(server.Refuses("buygold", {{"productId", "nothing"}}));
    EXPECT_TRUE(server.Refuses("buysummonstone", {{"productId", "shop_4"}}));
    EXPECT_TRUE(server.Refuses("buygold", {{"productId", "shop_25"}}));
}

// The limit applies to what is held before the sale: exactly kMostHeldTickets still buys, one more
// is refused. The balance is overwritten each time, so the first purchase does not affect the
// second case.
TEST(ServerShop, SellsNoTicketsAboveTheCap) {
    TestServer server(TestServer::kVeteran);
    const auto holdTickets = [&server](std::int64_t tickets) {
        server.Arrange(
            [tickets](Call& call) { call.account.m_Balances[static_cast<int>(Currency::Ticket)] = tickets; });
    };
    holdTickets(kMostHeldTickets);
    EXPECT_TRUE(server.Send("buyticket", {{"productId", "shop_0"}}).IsOk());
    holdTickets(kMostHeldTickets + 1);
    EXPECT_TRUE(server.Refuses("buyticket", {{"productId", "shop_0"}}));
}

TEST(ServerShop, MakesTicketsOnlyForACountTheGoldPays) {
    TestServer server;
    // With a price of 5000 this is 15001 gold, enough for 3 tickets and 1 gold over, while a count
    // of 4 would need 20000.
    server.Arrange(
        [](Call& call) { call.account.m_Balances[static_cast<int>(Currency::Gold)] = 3 * kTicketMakerPrice + 1; });
    // 1099511627776 is 2^40, whose low 32 bits are all zero, so a count cut down to 32 bits would
    // read as 0.
    for (const char* count : {"0", "-1", "+1", "1.5", "abc", "", "1099511627776", "4"}) {
        EXPECT_TRUE(server.Refuses("goldtoticket", {{"BuyTicketCnt", count}})) << count;
    }
    const std::int64_t tickets = server.Me().Balance(Currency::Ticket);
    const ReplyPacket reply = server.Send("goldtoticket", {{"BuyTicketCnt", "3"}});
    ASSERT_TRUE(reply.IsOk());
    EXPECT_EQ(reply.Row().Long(1), 1);
    EXPECT_EQ(reply.Row().Long(2), tickets + 3);
    EXPECT_EQ(reply.Row().Int(3), 3);
    // One gold left also shows that none of the refused counts was charged.
    EXPECT_EQ(server.Me().Gold(), 1);
}

TEST(ServerShop, GuildProductsTakeTheirOwnPriceAndKind) {
    TestServer server;
    const auto medals = [&server](std::int64_t count) {
        server.Arrange([count](Call& call) { call.account.m_Balances[static_cast<int>(Currency::Medal)] = count; });
    };
    const ShopTable* potion =
        server.Tables().m_GST.FindIf([](const ShopTable& record) { return record.Category == 0; });
    const ShopTable* weapon =
        server.Tables().m_GST.FindIf([](const ShopTable& record) { return record.Category == 1; });
    // Both pointers are dereferenced below, so the test stops here if either category has no
    // record.
    ASSERT_TRUE(potion && weapon);
    medals(potion->needprice - 1);
    EXPECT_TRUE(server.Refuses("buyguildpotion", {{"productId", potion->googlecode}}));
    // Ample medals make sure that the next refusals come from the product and not from the
    // balance.
    medals(1'000'000);
    // Each command sells its own kind only.
    EXPECT_TRUE(server.Refuses("buyguildweapon", {{"productId", potion->googlecode}}));
    EXPECT_TRUE(server.Refuses("buyguildpotion", {{"productId", weapon->googlecode}}));
    EXPECT_TRUE(server.Refuses("buyguildpotion", {{"productId", "shop_0"}}));

    const ReplyRow bought = server.Send("buyguildpotion", {{"productId", potion->googlecode}}).Row();
    // Exactly one price is missing, so the refused commands took no medals.
    EXPECT_EQ(bought.Long(3), 1'000'000 - potion->needprice);
    // The reply names the material that was given, and its count of 1 means that the account held
    // none before.
    EXPECT_EQ(server.Me().m_Belongings.m_Materials[bought.Int(1)], 1);
    const ReplyRow armed = server.Send("buyguildweapon", {{"productId", weapon->googlecode}}).Row();
    EXPECT_EQ(armed.Int(1), weapon->gettype);
    EXPECT_EQ(server.Me().m_Belongings.m_Weapons[weapon->gettype], 1);
}

TEST(TicketRules, CountIsCappedAndZeroForNoPrice) {
    EXPECT_EQ(AffordableTickets(4999, kTicketMakerPrice), 0);
    EXPECT_EQ(AffordableTickets(9999, kTicketMakerPrice), 1);
    // 2^40 / 100 is about 10.9 billion, which is held at the largest 32-bit signed value.
    EXPECT_EQ(AffordableTickets(std::int64_t{1} << 40, 100), 2147483647);
    // The gold itself exceeds 32 bits here, yet 3,000,000,000 / 5000 = 600000 must come out exact.
    EXPECT_EQ(AffordableTickets(std::int64_t{3'000'000'000}, kTicketMakerPrice), 600000);
    // A price of zero or less gives no tickets, which keeps the division from ever seeing a zero.
    EXPECT_EQ(AffordableTickets(1000, 0), 0);
    EXPECT_EQ(AffordableTickets(1000, -5), 0);
}

}  // namespace
}  // namespace crownlane::server
