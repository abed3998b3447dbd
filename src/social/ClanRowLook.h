#pragma once

#include <array>
#include <string_view>

#include "net/FriendData.h"

namespace crownlane {

class InnCharListSlot;
class Label;
class Node;
class Sprite;

using FourHeroCells = std::array<InnCharListSlot*, 4>;

/// The cells named "Hero0" to "Hero3" below a row.
FourHeroCells FindFourHeroes(Node& row);
/// The same, for another player's heroes, which are only shown: the cells take no press and keep their look.
FourHeroCells FindShownHeroes(Node& row);
/// Each of the player's shown heroes in the cell of its party slot; the other cells empty, as all are for an empty
/// text.
void DrawFourHeroes(const FourHeroCells& cells, const FriendData& player);

/// No row carries a crest, so each clan's comes from its index.
void DrawCrest(Sprite& sprite, int clanIndex);
/// Shows a player's or a clan's name, in yellow when it is the player's own.
void DrawName(Label& label, std::string_view name, std::string_view own);

}  // namespace crownlane
