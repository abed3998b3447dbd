#pragma once

#include <string>

#include "engine/ports/Ads.h"
#include "frame/Window.h"

namespace crownlane {

class Label;

/// Keeps one rewarded video and one interstitial loaded. A video watched to its end asks the server for its reward.
/// Its panel draws an ad that the service plays in the game's own window, as the local stand-in does.
class RewardAds : public Window {
public:
    RewardAds() : Window("RewardAds") { KeepOffBlurStack(); }

    void InitGUI() override;
    void OnStart() override;
    void Update() override;
    /// The player closes the ad on show.
    void GoBack() override { ClickCloseAd(); }

    void RequestInterstitialAd();
    void LoadAd();
    /// The shop's video button.
    void ShowRewardAds();
    bool isRewardAdsLoaded() const;
    void ShowInterstitialAd();
    void ClickCloseAd();

    void OnAdLoaded();
    void OnAdFailedToLoad(const std::string& message);
    void OnAdOpening();
    void OnAdStarted();
    void OnAdRewarded();
    void OnAdClosed();
    void OnAdLeavingApplication();
    void HandleOnInterstitialAdClosed();
    void OnAdFailedToLoad2(const std::string& message);

    std::string appId;
    bool isTest = false;

private:
    Ads& GetAds() const;
    Ads::Request NewRequest() const;

    Label* m_SecondsLabel = nullptr;
};

}  // namespace crownlane
