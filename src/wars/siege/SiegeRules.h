#pragma once

#include <span>

#include "net/Refusals.h"

namespace crownlane {

/// The battle state between battles, while registration is open.
inline constexpr int kRegistering = 0;

/// What a hideout's balloon on the map says, by the battle's state and the player's registration: 0 when hidden.
/// It shows only over the hideout registered for in this battle, and hides once that hideout has an owner in battle.
int BalloonText(int state, int battle, int registeredBattle, int registeredTarget, int target, bool owned);

/// The detail window's state label before the countdown writes it.
int StateText(int state, bool owned);

/// The texts of refused siege replies; the private hideouts say two of them their own way.
std::span<const RefusalText> RegisterRefusals(bool privateHideouts);
std::span<const RefusalText> StartRefusals();
std::span<const RefusalText> EndRefusals(bool privateHideouts);
/// A refused end with one of these codes still used up the start, so the client counts it too.
bool EndRefusalUsesStart(std::string_view code);

}  // namespace crownlane
