#pragma once

#include <concepts>
#include <cstdint>
#include <limits>

namespace crownlane {

/// Cuts the fraction off. Unlike a cast it is defined for every value: it saturates, and NaN gives 0.
template <std::signed_integral Integer>
constexpr Integer Truncate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value != value) return 0;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Integer>(value);
}

constexpr int ToInt(double value) { return Truncate<int>(value); }
constexpr std::int64_t ToLong(double value) { return Truncate<std::int64_t>(value); }

/// Whether `index` names an element of `list`.
template <class List>
constexpr bool InRange(std::int64_t index, const List& list) {
    return index >= 0 && static_cast<std::uint64_t>(index) < list.size();
}

}  // namespace crownlane
