#pragma once

#include <string>
#include <string_view>

namespace crownlane::server {

/// A player's text as it may be stored and shown to others: trimmed, without control characters, and without "&" or
/// "`", which end a row or a field of a reply and so would break or forge the rows of every reader.
std::string PlayerText(std::string_view text);

}  // namespace crownlane::server
