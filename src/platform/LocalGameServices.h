#pragma once

#include <filesystem>
#include <map>

#include "engine/ports/GameServices.h"

namespace crownlane {

/// Stands in for a phone's game services: one player for each data folder, whose id and best results are kept there.
class LocalGameServices final : public GameServices {
public:
    explicit LocalGameServices(const std::filesystem::path& dataFolder);

    void SignIn(std::function<void(bool)> done) override;
    void SignOut() override { m_UserId.clear(); }
    bool IsSignedIn() const override { return !m_UserId.empty(); }
    std::string UserId() const override { return m_UserId; }
    std::string UserName() const override { return IsSignedIn() ? "Player" : ""; }

    void ReportProgress(std::string_view achievement, double percent) override;
    void ReportScore(std::string_view leaderboard, std::int64_t score) override;
    // It has no screens, and lists the results in the log.
    bool HasScreens() const override { return false; }
    void ShowAchievements() override { LogResults("achievement"); }
    void ShowLeaderboards() override { LogResults("leaderboard"); }

private:
    void LoadResults();
    void LogResults(std::string_view kind) const;
    void KeepBest(const std::string& name, std::int64_t value);

    std::filesystem::path m_Folder;
    std::string m_UserId;
    std::map<std::string, std::int64_t> m_Results;
};

}  // namespace crownlane
