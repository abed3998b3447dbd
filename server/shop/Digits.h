#pragma once

#include <algorithm>

#include "server/core/Call.h"

namespace crownlane::server {

/// A count that the player typed or picked: only digits, so that no sign, space or fraction slips through the number
/// reader, and within both ends.
inline int Digits(const Call& call, std::string_view key, int lowest, std::int64_t highest) {
    const std::string& text = call.Text(key);
    Require(!text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; }));
    const std::int64_t number = call.Long(key);
    Require(number >= lowest && number <= highest);
    return static_cast<int>(number);
}

}  // namespace crownlane::server
