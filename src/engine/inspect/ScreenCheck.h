#pragma once

#include <string>
#include <vector>

namespace crownlane {

class Scene;

/// A line for each flaw of the present screen: a missing picture or glyph; a text that overflows its box or is too
/// small; and in the top window, texts that overlap and controls that are off screen, covered or too small to touch.
std::vector<std::string> CheckScreen(Scene& scene);

}  // namespace crownlane
