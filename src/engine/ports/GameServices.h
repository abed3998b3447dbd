#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace crownlane {

/// The device's player account, with its achievements and leaderboards.
class GameServices {
public:
    virtual ~GameServices() = default;

    /// `done` is told whether it succeeded, possibly before this returns.
    virtual void SignIn(std::function<void(bool)> done) = 0;
    virtual void SignOut() = 0;
    virtual bool IsSignedIn() const = 0;
    virtual std::string UserId() const = 0;
    virtual std::string UserName() const = 0;

    virtual void ReportProgress(std::string_view achievement, double percent) = 0;
    virtual void ReportScore(std::string_view leaderboard, std::int64_t score) = 0;
    /// False where there is no service to show screens: the caller then tells the player so.
    virtual bool HasScreens() const { return true; }
    // The service's own screens, for a player who is signed in.
    virtual void ShowAchievements() = 0;
    virtual void ShowLeaderboards() = 0;
};

}  // namespace crownlane
