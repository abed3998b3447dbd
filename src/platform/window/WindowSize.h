#pragma once

#include <optional>
#include <string_view>

#include "base/Parse.h"
#include "platform/draw/Image.h"

namespace crownlane {

inline constexpr Pixels kSmallestWindow{480, 270};
inline constexpr Pixels kLargestWindow{7680, 4320};

/// Reads "1280x720"; nothing for a size that a window cannot have.
inline std::optional<Pixels> ParseWindowSize(std::string_view text) {
    const auto sides = Split(text, 'x');
    if (sides.size() != 2) return std::nullopt;
    const Pixels size{ParseInt(sides[0]).value_or(0), ParseInt(sides[1]).value_or(0)};
    for (const int axis : {0, 1}) {
        if (size[axis] < kSmallestWindow[axis] || size[axis] > kLargestWindow[axis]) return std::nullopt;
    }
    return size;
}

}  // namespace crownlane
