/*
 * Builds the one table of commands that the server answers from. Each function declared here takes
 * the table by reference so that a feature can put in its own handlers; `AllCommands` starts from
 * an empty table, runs these functions in turn and hands the filled table back. The event code and
 * the schedules come in as parameters and go on only to the features that take them.
 * `LocalServer::State` calls this while it is being built and passes the result to its `Backend`.
 */
#include "server/core/Commands.h"

namespace crownlane::server {

// Each is defined in the file of its feature.
void AddAccountCommands(Commands& commands);
// These declarations are not checked against the definitions until the link: a parameter list that
// differs from the definition's names another overload, and the call below then finds nothing to
// link to.
void AddEventCommands(Commands& commands, const std::string& eventCode);
void AddDeckCommands(Commands& commands);
void AddInnCommands(Commands& commands);
void AddAchievementCommands(Commands& commands);
void AddBoardCommands(Commands& commands);
void AddChatCommands(Commands& commands);
void AddClanCommands(Commands& commands, const SiegeSchedule& sieges);
void AddClanBossCommands(Commands& commands);
void AddRubyMineCommands(Commands& commands);
void AddDayDungeonCommands(Commands& commands);
void AddFarmCommands(Commands& commands);
void AddFriendCommands(Commands& commands);
void AddHubCommands(Commands& commands);
void AddGrowthCommands(Commands& commands);
void AddLoginCommands(Commands& commands, const SiegeSchedule& sieges);
void AddLogbridgeCommands(Commands& commands);
void AddMailCommands(Commands& commands);
void AddMakingCommands(Commands& commands);
void AddMapCommands(Commands& commands);
void AddMaterialCommands(Commands& commands);
void AddOtherUserCommands(Commands& commands);
void AddPetCommands(Commands& commands);
void AddPvPCommands(Commands& commands, const ChairSchedule& chairs);
void AddPlayerMailCommands(Commands& commands);
void AddPotionCommands(Commands& commands);
void AddRaidCommands(Commands& commands);
void AddRankedCommands(Commands& commands);
void AddRosterCommands(Commands& commands);
void AddRuneCommands(Commands& commands);
void AddShopCommands(Commands& commands);
void AddMiningCommands(Commands& commands);
void AddCardGameCommands(Commands& commands);
void AddLevelBonusCommands(Commands& commands);
void AddChestCommands(Commands& commands);
void AddAdCommands(Commands& commands);
void AddQuestCommands(Commands& commands);
void AddStageCommands(Commands& commands);
void AddSummonCommands(Commands& commands);
void AddTownCommands(Commands& commands);
void AddTowerCommands(Commands& commands);
void AddWeaponCommands(Commands& commands);
void AddWorldBossCommands(Commands& commands, const WorldBossSchedule& schedule);
void AddSiegeCommands(Commands& commands, const SiegeSchedule& schedule);
void AddServerWarCommands(Commands& commands, const SiegeSchedule& schedule);

// A new feature needs both a declaration above and a call here. With the declaration alone the
// program still builds, and the feature's commands are simply absent from the table.
Commands AllCommands(const std::string& eventCode, const WorldBossSchedule& worldBoss, const SiegeSchedule& sieges,
                     const ChairSchedule& chairs) {
    Commands commands;
    AddAccountCommands(commands);
    // `AddStageCommands` assigns its handlers by name. Where two features assign the same name in
    // the same map, the later call in this list replaces the earlier handler without an error, so
    // the order matters for such a pair.
    AddEventCommands(commands, eventCode);
    AddDeckCommands(commands);
    AddInnCommands(commands);
    AddAchievementCommands(commands);
    AddBoardCommands(commands);
    AddChatCommands(commands);
    // Clans, logins, sieges and server wars are all given the same `sieges` object, so that they
    // go by one timetable.
    AddClanCommands(commands, sieges);
    AddClanBossCommands(commands);
    AddRubyMineCommands(commands);
    AddDayDungeonCommands(commands);
    AddFarmCommands(commands);
    AddFriendCommands(commands);
    AddHubCommands(commands);
    AddGrowthCommands(commands);
    AddLoginCommands(commands, sieges);
    AddLogbridgeCommands(commands);
    AddMailCommands(commands);
    AddMakingCommands(commands);
    AddMapCommands(commands);
    AddMaterialCommands(commands);
    AddOtherUserCommands(commands);
    AddPetCommands(commands);
    AddPvPCommands(commands, chairs);
    AddPlayerMailCommands(commands);
    AddPotionCommands(commands);
    AddRaidCommands(commands);
    AddRankedCommands(commands);
    AddRosterCommands(commands);
    AddRuneCommands(commands);
    AddShopCommands(commands);
    AddMiningCommands(commands);
    AddCardGameCommands(commands);
    AddLevelBonusCommands(commands);
    AddChestCommands(commands);
    AddAdCommands(commands);
    AddQuestCommands(commands);
    AddStageCommands(commands);
    AddSummonCommands(commands);
    AddTownCommands(commands);
    AddTowerCommands(commands);
    AddWeaponCommands(commands);
    AddWorldBossCommands(commands, worldBoss);
    AddSiegeCommands(commands, sieges);
    AddServerWarCommands(commands, sieges);
    return commands;
}

}  // namespace crownlane::server
