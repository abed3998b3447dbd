#pragma once

#include <string_view>

namespace crownlane::server {

struct Call;

inline constexpr int kSeededPlayerCount = 36;

// Each fills the blank account of the call.

/// Four starter heroes, and enough for a first hour.
void SetUpNewcomer(Call& call);
/// One of the players that a new world starts with; later numbers are further into the game.
void SetUpSeededPlayer(Call& call, int number);
/// The name that the seeded player of that number has in that world, known without opening the world.
std::string_view SeededNickName(int number, int world);
/// Rich and late in the game, with heroes of every grade to feed, fuse and sell.
void SetUpVeteran(Call& call);

}  // namespace crownlane::server
