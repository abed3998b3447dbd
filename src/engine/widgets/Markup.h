#pragma once

#include <string_view>
#include <vector>

#include "engine/ports/TextShaper.h"

namespace crownlane {

/// Splits a text at its tags: "[rrggbb]" and "[-]", "[sub]" and "[/sub]", "[u]" and "[/u]", in either case. A tag need
/// not be closed, and any other bracket is text.
std::vector<TextRun> ParseMarkup(std::string_view text);

}  // namespace crownlane
