#include <algorithm>

#include "server/core/Commands.h"
#include "tables/data/ItemRules.h"

namespace crownlane::server {
namespace {

/// Drinks one owned potion and restarts its buff at the server's time.
Reply UsePotion(Call& call) {
    const int potion = call.Int("MITIndex");
    const auto found = std::ranges::find(kBuffPotions, potion);
    Require(found != kBuffPotions.end());
    const int buff = static_cast<int>(found - kBuffPotions.begin());
    Counts& materials = call.account.m_Belongings.m_Materials;
    materials.Take(potion);
    call.account.m_Last.m_Potions[buff] = call.now;
    return Row("", materials[potion], buff);
}

}  // namespace

void AddPotionCommands(Commands& commands) { commands.m_Game["usepotion"] = UsePotion; }

}  // namespace crownlane::server
