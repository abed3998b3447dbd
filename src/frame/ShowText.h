#pragma once

#include <string_view>

#include "frame/ErrorList.h"

namespace crownlane {

/// Tells the player something as a floating text.
void ShowText(std::string_view text);

template <class... Arguments>
void ShowText(int number, const Arguments&... arguments) {
    ShowText(FormatText(number, arguments...));
}

}  // namespace crownlane
