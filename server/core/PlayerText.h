#pragma once

#include <string>
#include <string_view>

namespace crownlane::server {

/// A player's text as it may be stored and shown to others: valid UTF-8, trimmed, and without control or format
/// characters (bidi controls, zero-width ones), without "&" or "`", which end a row or a field of a reply and so would
/// break or forge the rows of every reader, and with at most two marks on a letter. A text that shows nothing is empty.
std::string PlayerText(std::string_view text);

}  // namespace crownlane::server
