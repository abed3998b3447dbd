#pragma once

#include <string_view>

namespace crownlane {

class Driver;

/// Runs one line of a script. Throws `StepFailed`.
void RunStep(Driver& driver, std::string_view line);

}  // namespace crownlane
