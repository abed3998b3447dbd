#pragma once

#include <string_view>

namespace crownlane {

class Label;
class Sprite;

/// No row carries a crest, so each clan's comes from its index.
void DrawCrest(Sprite& sprite, int clanIndex);
/// Shows a player's or a clan's name, in yellow when it is the player's own.
void DrawName(Label& label, std::string_view name, std::string_view own);

}  // namespace crownlane
