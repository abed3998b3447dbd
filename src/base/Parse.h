#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Format.h"

namespace crownlane {

// Each takes the whole text as one finite decimal number, with an optional sign and blanks around it, in any locale.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

std::string_view Trim(std::string_view text);

/// Keeps empty pieces, so n separators give n + 1 pieces. The pieces view `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Numbers or texts with `separator` between them.
template <class Range>
std::string Join(const Range& values, std::string_view separator) {
    std::string text;
    std::string_view between;
    for (const auto& value : values) {
        text.append(between).append(Format("{0}", value));
        between = separator;
    }
    return text;
}

}  // namespace crownlane
