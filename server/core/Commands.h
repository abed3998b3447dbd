#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/Settings.h"
#include "server/core/Call.h"
#include "server/core/Schedules.h"

namespace crownlane::server {

using CommandTable = std::map<std::string, std::function<Reply(Call&)>>;

/// One name may mean different things on the three kinds of server.
struct Commands {
    CommandTable m_Game;
    CommandTable m_Battle;
    CommandTable m_FiveWin;
    /// Runs in a game world before each of its commands, in the same transaction, e.g. to settle a day that is over.
    /// Each finds the accounts it has work with through its marks, never by a walk of every player.
    std::vector<std::function<void(Call&)>> m_BeforeEach;
    /// What the passes and the commands look for in the accounts, by name, kept in step by each world.
    std::map<std::string, Mark, std::less<>> m_Marks;
    /// Run once in a world whose seeded players have just been made, as the last of them, e.g. to found its clans.
    std::vector<std::function<void(Call&)>> m_OnSeeded;
    /// Run before the game command of that name in a transaction of their own, so that it counts also when refused.
    std::multimap<std::string, std::function<void(Call&)>> m_OnArrival;
    /// Game commands that read no account, answered from the clock alone without waiting for the other commands, once
    /// the caller's login key is known to hold; otherwise that of `m_Game` runs as usual.
    std::map<std::string, std::function<Reply(Moment now)>, std::less<>> m_Unlocked;
    /// Run after the game command of that name has succeeded, in its transaction.
    std::multimap<std::string, std::function<void(Call&)>> m_OnSuccess;
};

/// Those of every feature; see `server/Features.cpp`.
Commands AllCommands(const std::string& eventCode = kDefaultEventCode, const WorldBossSchedule& worldBoss = {},
                     const SiegeSchedule& sieges = {}, const ChairSchedule& chairs = {});

}  // namespace crownlane::server
