#pragma once

namespace crownlane {

// The layout of an account's decks and what it wears at first, on which the client and the server agree.

inline constexpr int kPartySize = 4;
inline constexpr int kDeckCount = 120;
/// The presets behind the deck buttons start here.
inline constexpr int kFirstPresetDeck = 20;
inline constexpr int kPresetCount = 16;
/// Each area of the world map has a deck of its own.
inline constexpr int kFirstAreaDeck = 40;
/// In place of a hero's unique index or a pet's index.
inline constexpr int kEmptySlot = -1;

/// The recipes of the costumes that every account owns.
inline constexpr int kFirstPrincessCostume = 80;
inline constexpr int kFirstRovoduvadCostume = 188;

/// How many heroes fit into an inn that was never expanded.
inline constexpr int kBaseInnCapacity = 200;

}  // namespace crownlane
