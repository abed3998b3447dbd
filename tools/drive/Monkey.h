#pragma once

namespace crownlane {

class Driver;

/// Makes that many random moves: presses on whatever is visible, drags, text and the back key. It answers No to
/// quitting, and throws `StepFailed` on a screen that it cannot leave. The driver's seed decides the moves.
void RunMonkey(Driver& driver, int moves);

}  // namespace crownlane
