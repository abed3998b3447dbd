/*
 * Loads, shows and replaces the rewarded video and the interstitial, and turns a rewarded view
 * into a request to the server. OnStart initializes the ad service and loads one ad of each kind;
 * closing an ad loads its successor. The service reports back through the callbacks given to Load,
 * while Update drives it each frame and opens or closes this window to match what it plays. The
 * reward itself is requested through ShopWindow.
 */
#include "shop/RewardAds.h"

#include <cmath>

#include "base/Format.h"
#include "base/Log.h"
#include "base/Settings.h"
#include "engine/ports/Ports.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "frame/Main.h"
#include "frame/MessageBoxManager.h"
#include "shop/ShopWindow.h"

namespace crownlane {

namespace {

constexpr int kSecondsId = 5091;
constexpr int kCloseId = 5092;
/// Every request also names the service's own emulator as a test device.
constexpr const char* kEmulator = "EMULATOR";

}  // namespace

Ads& RewardAds::GetAds() const { return GetPorts().m_Ads; }

void RewardAds::InitGUI() {
    m_SecondsLabel = &Find<Label>(kSecondsId);
    Bind(kCloseId, &RewardAds::ClickCloseAd);
}

void RewardAds::OnStart() {
    const Settings& settings = *Main::m_Settings;
    appId = settings.m_AdsAppId;
    // Only the exact text "true" turns test mode on; "True" or "1" leaves it off. It must be set
    // before the two loads below, which choose their ad units by it.
    isTest = settings.m_AdsTest == "true";
    GetAds().Initialize(appId);
    RequestInterstitialAd();
    LoadAd();
}

void RewardAds::Update() {
    GetAds().Update(GetTime().m_RealDelta);
    const bool playing = GetAds().IsPlayingInWindow();
    // The window follows the service and not the other way round: showing an ad does not open it
    // directly, and dismissing one does not close it. Both happen here, once IsPlayingInWindow has
    // changed.
    if (playing && !m_isVisible) OpenWindow();
    if (!playing && m_isVisible) CloseWindow();
    // Rounding up keeps the countdown from reaching 0 early: 4.2 seconds left shows 5, and 0.3
    // still shows 1.
    if (playing) m_SecondsLabel->SetText(Format("{0}", std::ceil(GetAds().SecondsLeft())));
}

Ads::Request RewardAds::NewRequest() const {
    Ads::Request request{.m_TestDevices = {kEmulator}};
    if (!Main::m_Settings->m_AdsTestDevice.empty()) request.m_TestDevices.push_back(Main::m_Settings->m_AdsTestDevice);
    return request;
}

void RewardAds::RequestInterstitialAd() {
    const Settings& settings = *Main::m_Settings;
    GetAds().Load(Ads::Kind::Interstitial, isTest ? settings.m_AdsTestInterstitialUnit : settings.m_AdsInterstitialUnit,
                  NewRequest(),
                  {.m_OnFailedToLoad = [this](const std::string& message) { OnAdFailedToLoad2(message); },
                   .m_OnClosed = [this] { HandleOnInterstitialAdClosed(); }});
}

void RewardAds::LoadAd() {
    const Settings& settings = *Main::m_Settings;
    GetAds().Load(Ads::Kind::Rewarded, isTest ? settings.m_AdsTestRewardedUnit : settings.m_AdsRewardedUnit,
                  NewRequest(),
                  {.m_OnLoaded = [this] { OnAdLoaded(); },
                   .m_OnFailedToLoad = [this](const std::string& message) { OnAdFailedToLoad(message); },
                   .m_OnOpening = [this] { OnAdOpening(); },
                   .m_OnStarted = [this] { OnAdStarted(); },
                   .m_OnRewarded = [this] { OnAdRewarded(); },
                   .m_OnClosed = [this] { OnAdClosed(); },
                   .m_OnLeavingApplication = [this] { OnAdLeavingApplication(); }});
}

void RewardAds::ShowRewardAds() {
    if (isRewardAdsLoaded()) {
        LogDebug("View Ad");
        return GetAds().Show(Ads::Kind::Rewarded);
    }
    // The tap is not remembered: the load starts now, but OnAdLoaded merely logs, so the player
    // has to tap again once the video is there.
    LoadAd();
    Main::m_MessageBoxManager->Add_Message(GameMessageType::NorMessage, "Ad is Not Loaded");
}

bool RewardAds::isRewardAdsLoaded() const { return GetAds().IsLoaded(Ads::Kind::Rewarded); }

void RewardAds::ShowInterstitialAd() {
    // Works like ShowRewardAds: show what is loaded, or else start a load and tell the player.
    if (GetAds().IsLoaded(Ads::Kind::Interstitial)) return GetAds().Show(Ads::Kind::Interstitial);
    RequestInterstitialAd();
    Main::m_MessageBoxManager->Add_Message(GameMessageType::NorMessage, "ad limit reached");
}

// Serves both the close button and GoBack. It speaks to the service alone; Update then closes the
// window.
void RewardAds::ClickCloseAd() { GetAds().Dismiss(); }

void RewardAds::OnAdLoaded() { LogDebug("OnAdLoaded"); }
// A failed load is not repeated here. The next ShowRewardAds finds no video and asks for one.
void RewardAds::OnAdFailedToLoad(const std::string& message) { LogDebug("OnAdFailedToLoad {0}", message); }
void RewardAds::OnAdOpening() { LogDebug("OnAdOpening"); }
void RewardAds::OnAdStarted() { LogDebug("OnAdStarted"); }
void RewardAds::OnAdLeavingApplication() { LogDebug("OnAdLeavingApplication"); }

void RewardAds::OnAdRewarded() {
    LogDebug("OnAdRewarded");
    // The reward hangs on this event and not on OnAdClosed, so a video that closes without it
    // requests nothing.
    Start(Main::m_ShopWindow->REQ_getvideoadsreward());
}

void RewardAds::OnAdClosed() {
    LogDebug("OnAdClosed");
    // A shown video is used up, so the next one is loaded at once to be ready for the following
    // tap.
    LoadAd();
}

void RewardAds::HandleOnInterstitialAdClosed() {
    LogDebug("HandleOnInterstitialAdClosed event received.");
    // The finished interstitial is released before its successor is requested, so that the release
    // cannot hit the new one.
    GetAds().DestroyInterstitial();
    RequestInterstitialAd();
}

// Here too a failure is logged without a new attempt; ShowInterstitialAd asks again when it finds
// nothing loaded.
void RewardAds::OnAdFailedToLoad2(const std::string& message) { LogDebug("OnAdFailedToLoad {0}", message); }

}  // namespace crownlane
