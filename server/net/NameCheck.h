#pragma once

#include <string_view>

namespace crownlane::server {

/// Whether a name shows what it holds: valid UTF-8, with no character that hides, joins or reorders letters, no
/// invisible mark or filler, and no space at either end, so that it cannot pass for another name or for none.
bool ShowsAsWritten(std::string_view name);

}  // namespace crownlane::server
