#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/ports/Ads.h"

namespace crownlane {

/// Stands in for an advertising service: an ad loads in a second and plays for five in the game's window, and a
/// video pays only when it has played to its end. With `failLoading` every load fails.
class LocalAds final : public Ads {
public:
    static constexpr double kLoadSeconds = 1;
    static constexpr double kPlaySeconds = 5;

    explicit LocalAds(bool failLoading = false) : m_FailLoading(failLoading) {}

    void Initialize(std::string_view) override {}
    void Load(Kind kind, std::string_view adUnit, const Request& request, Events events) override;
    bool IsLoaded(Kind kind) const override { return Of(kind).m_State == State::Loaded; }
    void Show(Kind kind) override;
    void DestroyInterstitial() override { Of(Kind::Interstitial) = {}; }
    void Update(double seconds) override;

    bool IsPlayingInWindow() const override { return m_Playing != nullptr; }
    double SecondsLeft() const override { return m_Playing ? m_Playing->m_Seconds : 0; }
    void Dismiss() override;
    /// What is playing, when anything is.
    Kind PlayingKind() const { return m_Playing == &Of(Kind::Rewarded) ? Kind::Rewarded : Kind::Interstitial; }

private:
    enum class State { None, Loading, Loaded, Playing };
    struct Ad {
        State m_State = State::None;
        double m_Seconds = 0;
        Events m_Events;
    };

    Ad& Of(Kind kind) { return m_Ads[static_cast<int>(kind)]; }
    const Ad& Of(Kind kind) const { return m_Ads[static_cast<int>(kind)]; }
    void Report(const std::function<void()>& event);
    void Close(Ad& ad, bool rewarded);

    bool m_FailLoading;
    std::array<Ad, 2> m_Ads;
    Ad* m_Playing = nullptr;
    std::vector<std::function<void()>> m_Due;
};

}  // namespace crownlane
