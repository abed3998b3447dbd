#pragma once

#include <cstdlib>
#include <string_view>

namespace crownlane {

/// Each target defines this. It must survive any input without logging an error.
void Fuzz(std::string_view input);

/// Ends the run so that libFuzzer keeps the input.
inline void Insist(bool holds) {
    if (!holds) std::abort();
}

}  // namespace crownlane
