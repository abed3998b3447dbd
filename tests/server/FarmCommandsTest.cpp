/*
 * Plants, harvests and digs up farm plots while moving the server's clock by hand, and checks
 * seeds and gold against the account. The fixture supplies seeds and stage progress, and both
 * tests use the farm table's first plant, so the expected time and price are worked out from the
 * tables instead of being written down.
 */
#include <gtest/gtest.h>

#include "tables/data/ItemRules.h"
#include "tests/support/TestServer.h"

namespace crownlane::server {
namespace {

constexpr const char* kPlot = "FarmArrayIndex";

class FarmCommands : public testing::Test {
protected:
    FarmCommands() {
        m_Server.Arrange([this](Call& call) {
            // Two seeds allow two plantings. Stage 30 is enough for plot 4, while plot 5 stays
            // locked.
            call.account.m_Belongings.m_Materials.Set(Plant().MITIndex, 2);
            call.account.m_Progress.m_MaxClearNormalStage = 30;
        });
    }

    // This overload reads the table row, while the one below, which takes a plot, sends the
    // planting command.
    const FarmTable& Plant() const { return *m_Server.Tables().m_FAT.begin(); }
    ReplyPacket Plant(int plot) {
        return m_Server.Send("setplant", {{kPlot, plot}, {"SetPlantIndex", Plant().m_Index}});
    }
    int GrowingSeconds() const { return Plant().PlantNeedMin * 60; }

    TestServer m_Server;
};

TEST_F(FarmCommands, APlantGrowsByTheServersClockAndPaysWhatWasFixedAtPlanting) {
    const ReplyRow planted = Plant(4).Row();
    const MaterialItemTable& seed = *m_Server.Tables().Find_MIT_Table(Plant().MITIndex);
    EXPECT_EQ(planted.Long(3), HarvestGold(MaterialUnitSellPrice(10, 100), seed.m_Grade, Plant().PlantNeedMin))
        << "grade-1 seeds sell at the full base price";
    EXPECT_EQ(m_Server.Me().m_Belongings.m_Materials[Plant().MITIndex], 1);

    // One second short is refused and the next second is enough, which pins the ripe moment
    // exactly.
    m_Server.m_Clock.Advance(GrowingSeconds() - 1);
    EXPECT_TRUE(m_Server.Refuses("getcompleteplantreward", {{kPlot, 4}})) << "a second early";
    m_Server.m_Clock.Advance(1);
    // Stays false if no row comes for plot 4, since the checks inside the loop would then be
    // skipped unnoticed.
    bool named = false;
    m_Server.Send("getfarminfo").ForEachRow([&](const ReplyRow& row) {
        if (row.Int(1) != 4) return;
        named = true;
        EXPECT_EQ(row.Int(2), Plant().m_Index);
        EXPECT_EQ(row.Int(4), GrowingSeconds());
    });
    EXPECT_TRUE(named);

    // Gold is read after planting, so the difference is the harvest alone and must equal the sum
    // promised in the planting reply.
    const std::int64_t gold = m_Server.Me().Gold();
    EXPECT_EQ(m_Server.Send("getcompleteplantreward", {{kPlot, 4}}).Row().Long(2), gold + planted.Long(3));
    EXPECT_EQ(m_Server.Me().m_Farm[4].m_Plant, -1);

    // This uses the second of the two seeds, so zero at the end means that digging up returned
    // none.
    Plant(0);
    m_Server.Send("cancelplant", {{kPlot, 0}});
    EXPECT_EQ(m_Server.Me().m_Farm[0].m_Plant, -1);
    EXPECT_EQ(m_Server.Me().m_Belongings.m_Materials[Plant().MITIndex], 0) << "no seed back";
}

TEST_F(FarmCommands, ForgedFarmRequestsAreRefusedAndCostNothing) {
    // Plot 1 takes one of the two seeds. The other is still held, so the refusals below come from
    // the plot or the plant, not from a lack of seeds.
    Plant(1);
    const auto plant = [&](int plot) {
        return m_Server.Refuses("setplant", {{kPlot, plot}, {"SetPlantIndex", Plant().m_Index}});
    };
    EXPECT_TRUE(plant(5)) << "locked until stage 60";
    EXPECT_TRUE(plant(1)) << "planted";
    EXPECT_TRUE(plant(16)) << "out of range";
    EXPECT_TRUE(plant(-1)) << "out of range";
    EXPECT_TRUE(m_Server.Refuses("setplant", {{kPlot, 2}, {"SetPlantIndex", 9999}})) << "no such plant";
    EXPECT_TRUE(m_Server.Refuses("getcompleteplantreward", {{kPlot, 2}})) << "an empty plot";
    EXPECT_TRUE(m_Server.Refuses("cancelplant", {{kPlot, 2}})) << "nothing to dig up";
    EXPECT_TRUE(m_Server.Refuses("getcompleteplantreward", {{kPlot, 1}})) << "not grown";
    for (const char* command : {"getcompleteplantreward", "cancelplant"}) {
        for (const int plot : {-1, 16}) EXPECT_TRUE(m_Server.Refuses(command, {{kPlot, plot}})) << command << plot;
    }
    // Plot 2 is still empty after the refusals above, so the missing seed is what stops this
    // planting.
    m_Server.Arrange([&](Call& call) { call.account.m_Belongings.m_Materials.Set(Plant().MITIndex, 0); });
    EXPECT_TRUE(plant(2)) << "no seed";
}

}  // namespace
}  // namespace crownlane::server
