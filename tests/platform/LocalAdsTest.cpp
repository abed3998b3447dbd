/*
 * Steps a LocalAds through time with Update, whose argument is in seconds, so that nothing really
 * waits, and compares the events it raises, in order, with a string of letters. One test plays a
 * video to its end and cuts another short; the other makes the load fail.
 */
#include <gtest/gtest.h>

#include "platform/LocalAds.h"

namespace crownlane {
namespace {

/// Records each event of a rewarded video as a letter.
struct Recorder {
    Ads::Events Events() {
        return {.m_OnLoaded = [this] { m_Seen += 'L'; },
                .m_OnFailedToLoad = [this](const std::string&) { m_Seen += 'F'; },
                .m_OnOpening = [this] { m_Seen += 'O'; },
                .m_OnStarted = [this] { m_Seen += 'S'; },
                .m_OnRewarded = [this] { m_Seen += 'R'; },
                .m_OnClosed = [this] { m_Seen += 'C'; }};
    }
    std::string m_Seen;
};

TEST(LocalAds, AVideoLoadsInASecondAndPaysOnlyWhenPlayedToItsEnd) {
    LocalAds ads;
    Recorder recorder;
    ads.Load(Ads::Kind::Rewarded, "unit", {}, recorder.Events());
    // Too early: nothing is loaded yet, so this shows nothing and is not remembered.
    ads.Show(Ads::Kind::Rewarded);
    ads.Update(0.9);
    EXPECT_FALSE(ads.IsLoaded(Ads::Kind::Rewarded));
    ads.Update(0.2);
    ASSERT_TRUE(ads.IsLoaded(Ads::Kind::Rewarded));
    ads.Show(Ads::Kind::Rewarded);
    // Events come from the next update, never from inside the call.
    EXPECT_EQ(recorder.m_Seen, "L");
    EXPECT_TRUE(ads.IsPlayingInWindow());
    ads.Update(4.9);
    EXPECT_EQ(recorder.m_Seen, "LOS");
    // 4.9 + 0.2 = 5.1 seconds passes the video's end, which pays before it closes.
    ads.Update(0.2);
    EXPECT_EQ(recorder.m_Seen, "LOSRC");
    EXPECT_FALSE(ads.IsPlayingInWindow());
    EXPECT_FALSE(ads.IsLoaded(Ads::Kind::Rewarded));

    ads.Load(Ads::Kind::Rewarded, "unit", {}, recorder.Events());
    ads.Update(1);
    ads.Show(Ads::Kind::Rewarded);
    ads.Update(2);
    // Two seconds in, so it closes unpaid: the string, never reset, gains LOSC without an R.
    ads.Dismiss();
    ads.Update(10);
    EXPECT_EQ(recorder.m_Seen, "LOSRCLOSC");
}

TEST(LocalAds, ASettingMakesEveryLoadFail) {
    LocalAds ads(true);
    Recorder recorder;
    ads.Load(Ads::Kind::Interstitial, "unit", {}, recorder.Events());
    ads.Update(1);
    ads.Show(Ads::Kind::Interstitial);
    // Long enough for a whole video, had the failed load left one to show.
    ads.Update(10);
    EXPECT_EQ(recorder.m_Seen, "F");
    EXPECT_FALSE(ads.IsPlayingInWindow());
}

}  // namespace
}  // namespace crownlane
