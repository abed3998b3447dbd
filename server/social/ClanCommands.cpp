#include "server/core/Commands.h"

namespace crownlane::server {

namespace {

/// No command founds a clan yet, so nobody is a member of one.
Reply MyClanInfo(Call&) { return Refuse("4"); }

}  // namespace

void AddClanCommands(Commands& commands) { commands.m_Game["myclaninfo"] = MyClanInfo; }

}  // namespace crownlane::server
