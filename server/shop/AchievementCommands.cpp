#include "server/core/Commands.h"

namespace crownlane::server {
namespace {

/// Only the client sees the events that are counted. A count never falls, so a stale report loses nothing.
Reply SubmitAchievements(Call& call) {
    const std::vector<int> reported = call.Ints("NewAchievementState");
    Require(std::ssize(reported) <= call.tables.m_ACV.SlotCount());
    Counts& counts = call.account.m_Rewards.m_Achievements;
    for (int place = 0; place < std::ssize(reported); ++place) {
        counts.Set(place, std::max(counts[place], reported[place]));
    }
    return Row("");
}

}  // namespace

void AddAchievementCommands(Commands& commands) { commands.m_Game["summitAchive"] = SubmitAchievements; }

}  // namespace crownlane::server
