/*
 * Shapes a fraction of time into a fraction of the way, using the curves of the tweeny library. It
 * keeps no state.
 */
#include "engine/scene/Ease.h"

#include <cmath>
#include <type_traits>

// The library's header needs the standard ones first.
#include <tweeny/easing.h>

namespace crownlane {

float Eased(Ease ease, float fraction) {
    // The ends are returned directly, so rounding in a curve cannot leave an animation just short
    // of its target, and fractions outside 0..1 are clamped.
    if (fraction <= 0) return 0;
    if (fraction >= 1) return 1;
    using Curves = tweeny::easing;
    // Each curve has its own type, hence the generic lambda. Running from 0 to 1 gives the bare
    // curve: `InQuart` at 0.5 is 0.0625, and `OutBack` passes 1 before it settles.
    const auto along = [fraction](auto curve) { return curve.run(fraction, 0.0f, 1.0f); };
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InSine: return along(Curves::sinusoidalIn);
        case Ease::OutSine: return along(Curves::sinusoidalOut);
        case Ease::InOutSine: return along(Curves::sinusoidalInOut);
        case Ease::InQuart: return along(Curves::quarticIn);
        case Ease::OutQuart: return along(Curves::quarticOut);
        case Ease::InOutQuart: return along(Curves::quarticInOut);
        case Ease::InQuint: return along(Curves::quinticIn);
        case Ease::OutQuint: return along(Curves::quinticOut);
        case Ease::InOutQuint: return along(Curves::quinticInOut);
        case Ease::InCirc: return along(Curves::circularIn);
        case Ease::OutCirc: return along(Curves::circularOut);
        case Ease::InOutCirc: return along(Curves::circularInOut);
        case Ease::InExpo: return along(Curves::exponentialIn);
        case Ease::OutExpo: return along(Curves::exponentialOut);
        case Ease::InOutExpo: return along(Curves::exponentialInOut);
        case Ease::InBack: return along(Curves::backIn);
        case Ease::OutBack: return along(Curves::backOut);
        case Ease::InOutBack: return along(Curves::backInOut);
        case Ease::InElastic: return along(Curves::elasticIn);
        case Ease::OutElastic: return along(Curves::elasticOut);
        case Ease::InOutElastic: return along(Curves::elasticInOut);
    }
    // Linear ends up here, as would an enumerator that has no case above.
    return fraction;
}

}  // namespace crownlane
