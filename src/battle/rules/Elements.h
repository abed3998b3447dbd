#pragma once

namespace crownlane {

/// The damage factor between two elements: water, fire, wind, light, dark and the sixth. 1 for any other number.
float GetElementX(int attacker, int target);

}  // namespace crownlane
