/*
 * Looks up a damage factor in a fixed table whose rows are the attacker's element and whose
 * columns are the target's.
 */
#include "battle/rules/Elements.h"

#include <array>

#include "base/Numbers.h"

namespace crownlane {

// The table is not symmetric: water against fire (0, 1) gives 1.5, fire against water (1, 0) gives
// 0.75.
float GetElementX(int attacker, int target) {
    // clang-format off
    static constexpr std::array<std::array<float, 6>, 6> kFactors{{
        // water  fire    wind    light  dark   sixth
        {1,       1.5f,   0.75f,  1,     1,     1},
        {0.75f,   1,      1.5f,   1,     1,     1},
        {1.5f,    0.75f,  1,      1,     1,     1},
        {1.125f,  1.125f, 1.125f, 1,     1.5f,  1},
        {1,       1,      1,      1.5f,  1,     1},
        {1.25f,   1.25f,  1.25f,  1.25f, 1.25f, 1},
    }};
    // clang-format on
    return InRange(attacker, kFactors) && InRange(target, kFactors) ? kFactors[attacker][target] : 1;
}

}  // namespace crownlane
