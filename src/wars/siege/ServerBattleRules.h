#pragma once

#include <string>
#include <string_view>

namespace crownlane {

class Label;

/// "(server) name" of a target's holder; a target without one names the server "xx".
std::string OwnerText(int server, std::string_view name);

/// Yellow for what is the player's own, else white.
void MarkOwn(Label& label, bool own);

}  // namespace crownlane
