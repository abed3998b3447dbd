#pragma once

#include "lobby/deck/DeckMode.h"
#include "tables/data/StageType.h"

namespace crownlane {

/// Checks what a mode asks of the player, and then starts it, asks about its price, or says what is lacking.
/// It takes nothing: the start's reply reports the new amounts.
void RunGate(StageType type, const DeckMode& mode);

}  // namespace crownlane
