#include <gtest/gtest.h>

#include <sstream>

#include "frame/Main.h"
#include "shop/RewardAds.h"
#include "tools/drive/Driver.h"

namespace crownlane {
namespace {

TEST(RewardAds, AVideoNotLoadedYetSaysSoAndLoadsAgainEachTime) {
    std::ostringstream requests;
    Driver driver({.m_Veteran = true, .m_Output = &requests});
    driver.Run("login\nwait 2\nrequests");
    RewardAds& ads = *Main::m_RewardAds;
    for (int press = 0; press < 3; ++press) {
        ads.LoadAd();
        ads.ShowRewardAds();
        driver.Run("expect 7399 Ad is Not Loaded\ngone 5090");
    }
    // Loaded a second after the last press, it plays, and pays once at its end.
    driver.Run("wait 1.2");
    ads.ShowRewardAds();
    driver.Run("until 5090\nwait 5.5\ngone 5090\nexpect 7399 @199\nrequests");
    EXPECT_EQ(requests.str().find("getvideoadsreward"), requests.str().rfind("getvideoadsreward"));
    EXPECT_NE(requests.str().find("getvideoadsreward"), std::string::npos);
}

}  // namespace
}  // namespace crownlane
