#pragma once

#include <array>

namespace crownlane::server {

// The server's own figures for runes, special weapons and refining; the client never sees them.

/// Percent for rune grades 1 to 3, by making with pieces and gold or with rubies.
inline constexpr std::array kRuneGradeOdds{70, 25, 5};
inline constexpr std::array kPremiumRuneGradeOdds{40, 45, 15};

/// Each piece of ore gives one material of a grade this near its own.
inline constexpr int kRefineGradeSpread = 1;
/// Now and then a piece gives rubies as well.
inline constexpr float kRefineRubyPercent = 5;
inline constexpr int kLeastRefineRubies = 1;
inline constexpr int kMostRefineRubies = 3;

}  // namespace crownlane::server
