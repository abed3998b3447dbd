#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace crownlane {

/// An advertising service with one rewarded video and one interstitial. Its events come only from `Update`, so on the
/// main thread and never from inside the call that caused them.
class Ads {
public:
    /// What a load asks for; the test devices get test ads.
    struct Request {
        std::vector<std::string> m_TestDevices;
    };
    /// Unset events are not reported.
    struct Events {
        std::function<void()> m_OnLoaded;
        std::function<void(const std::string& message)> m_OnFailedToLoad;
        std::function<void()> m_OnOpening;
        std::function<void()> m_OnStarted;
        std::function<void()> m_OnRewarded;
        std::function<void()> m_OnClosed;
        std::function<void()> m_OnLeavingApplication;
    };
    enum class Kind { Rewarded, Interstitial };

    virtual ~Ads() = default;

    virtual void Initialize(std::string_view appId) = 0;
    /// Each load forgets the events of the last one of its kind.
    virtual void Load(Kind kind, std::string_view adUnit, const Request& request, Events events) = 0;
    virtual bool IsLoaded(Kind kind) const = 0;
    /// Does nothing unless it is loaded.
    virtual void Show(Kind kind) = 0;
    /// Forgets the interstitial, loaded or not.
    virtual void DestroyInterstitial() = 0;
    /// Once a frame, with the real seconds since the last.
    virtual void Update(double seconds) = 0;

    /// A service that plays its ads in the game's own window says so here, and the game draws them.
    virtual bool IsPlayingInWindow() const { return false; }
    virtual double SecondsLeft() const { return 0; }
    /// The player closes the ad on show; a video closed before its end pays nothing.
    virtual void Dismiss() {}
};

}  // namespace crownlane
