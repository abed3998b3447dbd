#pragma once

namespace crownlane {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InCirc, OutCirc, InOutCirc,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
};
// clang-format on

/// Maps 0..1 to the curve's value: exactly 0 and 1 at the ends, and beyond them in between for some curves.
float Eased(Ease ease, float fraction);

}  // namespace crownlane
