#include "server/core/Commands.h"

namespace crownlane::server {

// Each is defined in the file of its feature.
void AddAccountCommands(Commands& commands);
void AddLoginCommands(Commands& commands);
void AddOtherUserCommands(Commands& commands);
void AddRosterCommands(Commands& commands);
void AddStageCommands(Commands& commands);

Commands AllCommands() {
    Commands commands;
    AddAccountCommands(commands);
    AddLoginCommands(commands);
    AddOtherUserCommands(commands);
    AddRosterCommands(commands);
    AddStageCommands(commands);
    return commands;
}

}  // namespace crownlane::server
