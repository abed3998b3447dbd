#include "server/core/Commands.h"

namespace crownlane::server {
namespace {

constexpr int kVideoRubies = 10;
constexpr int kVideosPerDay = 5;
constexpr int kSecondsBetweenVideos = 30;
constexpr const char* kTooManyToday = "4";
constexpr const char* kTooSoon = "5";
constexpr const char* kAdMail = "AdsReward";

/// The server cannot know that a video played; these limits bound what a forged request can take.
Reply GetVideoAdsReward(Call& call) {
    Daily& today = call.account.m_Today;
    Require(today.m_VideoRewards < kVideosPerDay, kTooManyToday);
    Require(today.m_VideoRewards == 0 || call.now - today.m_LastVideoReward >= kSecondsBetweenVideos, kTooSoon);
    ++today.m_VideoRewards;
    today.m_LastVideoReward = call.now;
    call.account.Deliver({.m_Kind = kAdMail, .m_Amount = kVideoRubies}, call.now);
    return Row("");
}

/// Nothing in the game asks for it, so nothing is paid.
Reply GetAdPopReward(Call&) { return Refuse(); }

}  // namespace

void AddAdCommands(Commands& commands) {
    commands.m_Game.insert({
        {"getvideoadsreward", GetVideoAdsReward},
        {"getadpopreward", GetAdPopReward},
    });
}

}  // namespace crownlane::server
