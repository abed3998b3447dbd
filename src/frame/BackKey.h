#pragma once

namespace crownlane {

/// Does the first thing that applies: dismisses a message box, closes the top-most window, pauses or resumes a battle,
/// or asks whether to quit. Windows that are not installed are passed over.
void ServeBackKey();

}  // namespace crownlane
