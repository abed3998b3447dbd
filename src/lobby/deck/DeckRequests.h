#pragma once

#include "engine/scene/Routine.h"

namespace crownlane {

/// The inn does not change pets, and leaves them out of what it saves.
enum class DeckPets { Saved, LeftOut };

/// "setselectedchar": tells the server who is in the party now.
Routine SendParty();
/// "changeselectedchar". The party is stored into its deck by this call, because by the time the connection is free
/// another deck may be loaded.
Routine SendDecks(DeckPets pets);

}  // namespace crownlane
