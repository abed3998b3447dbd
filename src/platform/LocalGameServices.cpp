/*
 * Keeps a player's id and best results in a folder of its own under the data folder. `SignIn`
 * reads both into memory. Reports then go through `KeepBest`, which rewrites the whole results
 * file when a value beats the one in memory, and drops whatever comes while no id is held.
 */
#include "platform/LocalGameServices.h"

#include <cmath>

#include "base/Files.h"
#include "base/Log.h"
#include "base/Parse.h"
#include "platform/DesktopDevice.h"

namespace crownlane {
namespace {

/// A line for each achievement and leaderboard: its name, a tab and the best value.
constexpr const char* kResultsFile = "results.txt";

}  // namespace

LocalGameServices::LocalGameServices(const std::filesystem::path& dataFolder) : m_Folder(dataFolder / "services") {}

void LocalGameServices::SignIn(std::function<void(bool)> done) {
    try {
        m_UserId = StoredRandomId(m_Folder / "player-id");
        LoadResults();
    } catch (const std::runtime_error& fault) {
        LogWarning("{0}", fault.what());
    }
    // Called before `SignIn` returns, after a failure too.
    done(IsSignedIn());
}

void LocalGameServices::ReportProgress(std::string_view achievement, double percent) {
    // Whole percents are kept: 49.5 becomes 50, and 120 becomes 100.
    KeepBest(Format("achievement {0}", achievement), std::lround(std::clamp(percent, 0.0, 100.0)));
}

void LocalGameServices::ReportScore(std::string_view leaderboard, std::int64_t score) {
    KeepBest(Format("leaderboard {0}", leaderboard), score);
}

void LocalGameServices::LoadResults() {
    const std::string text = ReadFile(m_Folder / kResultsFile).value_or("");
    for (const std::string_view line : Split(text, '\n')) {
        const auto cells = Split(line, '\t');
        // A line that does not end in a number is skipped.
        if (const auto value = ParseLong(cells.back())) m_Results[std::string(cells.front())] = *value;
    }
}

void LocalGameServices::LogResults(std::string_view kind) const {
    for (const auto& [result, best] : m_Results) {
        if (result.starts_with(kind)) LogDebug("{0}: {1}", result, best);
    }
}

void LocalGameServices::KeepBest(const std::string& name, std::int64_t value) {
    // A name not seen before counts as 0, so its first result is kept only from 1 up.
    if (!IsSignedIn() || value <= m_Results[name]) return;
    m_Results[name] = value;
    std::string text;
    for (const auto& [result, best] : m_Results) text += Format("{0}\t{1}\n", result, best);
    if (!ReplaceFile(m_Folder / kResultsFile, text)) LogWarning("Cannot keep the results in {0}", m_Folder.string());
}

}  // namespace crownlane
