#include "server/core/Commands.h"
#include "tables/data/LobbyRules.h"

namespace crownlane::server {

namespace {

/// No command plants anything yet, so every plot is empty.
Reply GetFarmInfo(Call&) {
    constexpr int kNoPlant = -1;
    Reply reply;
    for (int plot = 0; plot < kFarmPlotCount; ++plot) reply.AddRow("", plot, kNoPlant, 0, 0);
    return reply;
}

}  // namespace

void AddFarmCommands(Commands& commands) { commands.m_Game["getfarminfo"] = GetFarmInfo; }

}  // namespace crownlane::server
