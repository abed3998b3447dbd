#pragma once

#include <string_view>

#include "base/Format.h"

namespace crownlane {

/// An error is a fault of the program or its content, and fails a test. What the outside world does wrong (a bad reply,
/// a damaged file) is a warning.
enum class LogLevel { Debug, Warning, Error };

/// Writes to standard error, from any thread. Debug lines show only when CROWNLANE_DEBUG is set.
void Log(LogLevel level, std::string_view line);

/// How many errors this process has logged.
int LoggedErrorCount();

template <class... Arguments>
void LogDebug(std::string_view format, const Arguments&... arguments) {
    Log(LogLevel::Debug, Format(format, arguments...));
}

template <class... Arguments>
void LogWarning(std::string_view format, const Arguments&... arguments) {
    Log(LogLevel::Warning, Format(format, arguments...));
}

template <class... Arguments>
void LogError(std::string_view format, const Arguments&... arguments) {
    Log(LogLevel::Error, Format(format, arguments...));
}

}  // namespace crownlane
