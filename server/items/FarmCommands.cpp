/*
 * Runs the farm: lists the plots, plants a seed, digs it up or pays for the harvest. A plot goes
 * from empty to planted in `SetPlant` and back to empty in the other two changing commands. The
 * gold is stored in the plot at planting, while the growing time is read from the plant table at
 * harvest.
 */
#include "server/core/Commands.h"
#include "server/items/ItemCalls.h"
#include "tables/data/ItemRules.h"
#include "tables/data/LobbyRules.h"

namespace crownlane::server {

namespace {

// Marks an empty plot. The resets with `{}` rely on a default `FarmPlot` holding this same value.
constexpr int kNoPlant = -1;
constexpr int kFirstLockedPlot = 4;
constexpr int kStagesPerPlot = 30;
constexpr int kSecondsPerMinute = 60;

/// The plot under "FarmArrayIndex".
FarmPlot& PlotOf(Call& call) { return call.account.m_Farm[call.Int("FarmArrayIndex", 0, kFarmPlotCount - 1)]; }

// Plots 0 to 3 are always open. From there each needs 30 more cleared normal stages: plot 4 needs
// 30 * 4 - 90 = 30, plot 5 needs 60.
bool IsOpen(const Call& call, int plot) {
    return plot < kFirstLockedPlot ||
           call.account.m_Progress.m_MaxClearNormalStage >= kStagesPerPlot * plot - 3 * kStagesPerPlot;
}

// For planted plots only: callers rule out `kNoPlant` first.
const FarmTable& PlantOf(const Call& call, const FarmPlot& plot) {
    return Found(call.tables.Find_FAT_Table(plot.m_Plant));
}

// An empty plot reports 0, as its planting time means nothing. The list and the harvest check
// share this count, so they agree.
int SecondsGrown(const Call& call, const FarmPlot& plot) {
    return plot.m_Plant == kNoPlant ? 0 : call.SecondsSince(plot.m_PlantedAt);
}

Reply GetFarmInfo(Call& call) {
    Reply reply;
    for (int plot = 0; plot < kFarmPlotCount; ++plot) {
        const FarmPlot& each = call.account.m_Farm[plot];
        reply.AddRow("", plot, each.m_Plant, each.m_Gold, SecondsGrown(call, each));
    }
    return reply;
}

/// Plants one owned seed in an open, empty plot; what the harvest will pay is fixed now.
Reply SetPlant(Call& call) {
    const int number = call.Int("FarmArrayIndex", 0, kFarmPlotCount - 1);
    FarmPlot& plot = call.account.m_Farm[number];
    // Only planting asks whether the plot is open; digging up and harvesting need just a plant in
    // it.
    Require(IsOpen(call, number) && plot.m_Plant == kNoPlant);
    const FarmTable& plant = Found(call.tables.Find_FAT_Table(call.Int("SetPlantIndex")));
    const MaterialItemTable& seed = Found(call.tables.Find_MIT_Table(plant.MITIndex));
    call.account.m_Belongings.m_Materials.Take(seed.m_iIndex);
    plot = {.m_Plant = plant.m_Index,
            .m_PlantedAt = call.now,
            .m_Gold = HarvestGold(MaterialUnitPrice(seed.m_Grade), seed.m_Grade, plant.PlantNeedMin)};
    return Row("", number, plot.m_Plant, plot.m_Gold);
}

/// Digs a plant up; its seed is lost.
Reply CancelPlant(Call& call) {
    FarmPlot& plot = PlotOf(call);
    Require(plot.m_Plant != kNoPlant);
    plot = {};
    return Row("", call.Int("FarmArrayIndex"));
}

/// Pays for a plant that has grown by the server's clock, and empties its plot.
Reply GetCompletePlantReward(Call& call) {
    FarmPlot& plot = PlotOf(call);
    Require(plot.m_Plant != kNoPlant);
    // A plant that needs 10 minutes is refused at 599 seconds and paid from 600.
    Require(SecondsGrown(call, plot) >= PlantOf(call, plot).PlantNeedMin * kSecondsPerMinute);
    // Paid before the reset, which would wipe the amount. The emptied plot then refuses a second
    // harvest.
    call.account.Grant(Currency::Gold, plot.m_Gold);
    plot = {};
    return Row("", call.Int("FarmArrayIndex"), call.account.Gold());
}

}  // namespace

void AddFarmCommands(Commands& commands) {
    // A reference, so that the entries land in the shared table and not in a copy.
    CommandTable& game = commands.m_Game;
    game["getfarminfo"] = GetFarmInfo;
    game["setplant"] = SetPlant;
    game["cancelplant"] = CancelPlant;
    game["getcompleteplantreward"] = GetCompletePlantReward;
}

}  // namespace crownlane::server
