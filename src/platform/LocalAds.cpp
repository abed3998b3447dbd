/*
 * Takes each ad through loading, loaded and playing by a countdown. `Load`, `Show` and `Dismiss`
 * change the state at once but only queue their events; `Update` advances the countdowns and then
 * calls what is queued, so callbacks run nowhere else.
 */
#include "platform/LocalAds.h"

namespace crownlane {

void LocalAds::Load(Kind kind, std::string_view, const Request&, Events events) {
    Ad& ad = Of(kind);
    // A load while the ad plays waits for its close.
    if (ad.m_State == State::Playing) return;
    ad = {.m_State = State::Loading, .m_Seconds = kLoadSeconds, .m_Events = std::move(events)};
}

void LocalAds::Show(Kind kind) {
    Ad& ad = Of(kind);
    // Both kinds share the one window, so a second ad is ignored while another plays.
    if (ad.m_State != State::Loaded || m_Playing) return;
    ad.m_State = State::Playing;
    ad.m_Seconds = kPlaySeconds;
    m_Playing = &ad;
    Report(ad.m_Events.m_OnOpening);
    Report(ad.m_Events.m_OnStarted);
}

void LocalAds::Report(const std::function<void()>& event) {
    if (event) m_Due.push_back(event);
}

void LocalAds::Close(Ad& ad, bool rewarded) {
    // Queued ahead of the closing event, so a listener knows of the reward by the time the ad
    // closes.
    if (rewarded) Report(ad.m_Events.m_OnRewarded);
    Report(ad.m_Events.m_OnClosed);
    ad.m_State = State::None;
    m_Playing = nullptr;
}

void LocalAds::Dismiss() {
    if (m_Playing) Close(*m_Playing, false);
}

void LocalAds::Update(double seconds) {
    for (Ad& ad : m_Ads) {
        if (ad.m_State != State::Loading && ad.m_State != State::Playing) continue;
        ad.m_Seconds -= seconds;
        if (ad.m_Seconds > 0) continue;
        if (ad.m_State == State::Playing) {
            Close(ad, true);
        } else if (m_FailLoading) {
            ad.m_State = State::None;
            // Copied, because an earlier event in the same batch may load again and overwrite
            // `m_Events`.
            if (const auto failed = ad.m_Events.m_OnFailedToLoad)
                m_Due.push_back([failed] { failed("No ad to show"); });
        } else {
            ad.m_State = State::Loaded;
            Report(ad.m_Events.m_OnLoaded);
        }
    }
    // An event may load or show again, which reports only at the next update.
    std::vector<std::function<void()>> due;
    // Emptying the queue first lets events add to `m_Due` without disturbing the loop.
    due.swap(m_Due);
    for (const auto& event : due) event();
}

}  // namespace crownlane
