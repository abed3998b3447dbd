#pragma once

#include "server/core/Call.h"

namespace crownlane::server {

/// The mark in the stage result that offers the card game.
inline constexpr int kCardGameOffer = 5;

/// Draws whether a won normal stage offers the card game, and keeps the offer for one try.
bool OfferCardGame(Call& call);

}  // namespace crownlane::server
