/*
 * Passes each line to one spdlog logger, built by the first call, and counts the lines of level
 * Error on the way.
 */
#include "base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <atomic>
#include <cstdlib>

namespace crownlane {
namespace {

std::atomic<int> errorCount = 0;

spdlog::logger MakeLogger() {
    spdlog::logger logger("crownlane", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    logger.set_pattern("%^%l%$: %v");
    logger.set_level(std::getenv("CROWNLANE_DEBUG") ? spdlog::level::debug : spdlog::level::warn);
    return logger;
}

}  // namespace

void Log(LogLevel level, std::string_view line) {
    static spdlog::logger logger = MakeLogger();
    // Indexed by the value of LogLevel, so it must keep that enum's order.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::warn, spdlog::level::err};
    if (level == LogLevel::Error) ++errorCount;
    // The line goes in as a finished text and not as a pattern, so braces in it print as they are.
    logger.log(kLevels[static_cast<int>(level)], spdlog::string_view_t(line.data(), line.size()));
}

int LoggedErrorCount() { return errorCount; }

}  // namespace crownlane
