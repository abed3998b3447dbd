#pragma once

namespace crownlane {

/// In rubies.
inline constexpr int kRenamePrice = 1000;

}  // namespace crownlane
