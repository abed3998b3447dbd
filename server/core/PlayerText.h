#pragma once

#include <string>
#include <string_view>

namespace crownlane::server {

/// A player's text as it may be stored and sent back: trimmed, without control characters or the separators of a
/// reply, so that no text can split or forge the rows it travels in.
std::string PlayerText(std::string_view text);

}  // namespace crownlane::server
