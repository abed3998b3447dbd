#include <gtest/gtest.h>

#include "tests/support/TestServer.h"

namespace crownlane::server {
namespace {

TEST(ServerShop, EachProductIsSoldByOneCommandAtItsListedPrice) {
    constexpr int kForGold = 1;
    TestServer server(TestServer::kVeteran);
    server.Arrange([](Call& call) { call.account.m_Progress.m_MaxClearNormalStage = 699; });
    for (const ShopTable& product : server.Tables().m_SHT) {
        const Account before = server.Me();
        int sales = 0;
        for (const char* command : {"buygold", "buyticket", "buysummonstone", "buymitbox", "buypotion"}) {
            sales += server.Send(command, {{"productId", product.googlecode}}).IsOk();
        }
        const Currency paidIn = product.needpricetype == kForGold ? Currency::Gold : Currency::Ruby;
        EXPECT_EQ(sales, 1) << product.googlecode;
        EXPECT_EQ(before.Balance(paidIn) - server.Me().Balance(paidIn), product.needprice) << product.googlecode;
    }
    // The veteran starts with 30 of each stone and 20 of each material.
    EXPECT_EQ(server.Me().m_Belongings.m_SummonStones[4], 31);
    EXPECT_EQ(server.Me().m_Belongings.m_Materials[97], 30);
}

TEST(ServerShop, RefusesWhatIsUnknownLockedOrTooDear) {
    TestServer server;
    EXPECT_TRUE(server.Refuses("buygold", {{"productId", "nothing"}}));
    EXPECT_TRUE(server.Refuses("buysummonstone", {{"productId", "shop_4"}}));
    EXPECT_TRUE(server.Refuses("buygold", {{"productId", "shop_25"}}));
}

}  // namespace
}  // namespace crownlane::server
