#pragma once

#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace crownlane {

inline constexpr const char* kDefaultEventCode = "crownlane";

/// Says in one line which setting is wrong, and why.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What differs between deployments; settings.example.toml describes each value.
struct Settings {
    static constexpr int kServerCount = 6;
    static constexpr int kVectorBytes = 16;

    /// A server without an address cannot be chosen.
    std::array<std::string, kServerCount> m_GameServers;
    std::string m_BattleServer;
    std::string m_FiveWinServer;
    /// Empty ones are named by the game's texts, in the display language.
    std::array<std::string, kServerCount> m_ServerNames;

    /// The game key enciphers every request; each connection deciphers its replies with its own.
    std::string m_GameKey;
    std::string m_BattleKey;
    std::string m_FiveWinKey;
    /// The cipher's initialisation vector, as raw bytes.
    std::string m_Vector;

    /// Addresses for the browser; a deployment may set one empty where it has no such page.
    std::string m_StorePage = "https://example.org/crownlane";
    std::string m_SocialPage = "https://example.org/crownlane/news";
    std::string m_CommunityPage = "https://example.org/crownlane/forum";
    std::string m_MakerPage = "https://example.org";

    /// Ids at the game services, in the order in which a login reports them.
    std::array<std::string, 8> m_Achievements{"milestone_1", "milestone_2", "milestone_3", "milestone_4",
                                              "milestone_5", "milestone_6", "milestone_7", "milestone_8"};
    std::array<std::string, 14> m_Leaderboards{
        "farm_profit",   "logbridge_profit", "raid_profit",   "pvp_profit",         "password_chest_profit",
        "total_profit",  "hideout_profit",   "stage_profit",  "achievement_profit", "material_profit",
        "online_profit", "clan_day_profit",  "highest_stage", "battle_rating"};

    std::string m_EventCode = kDefaultEventCode;

    /// The advertising service's ids; its test units stand in for the live ones while `m_AdsTest` is "true".
    std::string m_AdsAppId = "crownlane";
    std::string m_AdsInterstitialUnit = "interstitial";
    std::string m_AdsRewardedUnit = "rewarded";
    std::string m_AdsTestInterstitialUnit = "test-interstitial";
    std::string m_AdsTestRewardedUnit = "test-rewarded";
    std::string m_AdsTestDevice;
    std::string m_AdsTest = "false";
    /// "fail" makes every load of the local stand-in fail.
    std::string m_AdsStandIn = "play";

    /// Without any address the game runs its own local server.
    bool HasServers() const;

    /// Both throw `SettingsError`. What the text leaves out keeps its default.
    static Settings Parse(std::string_view toml);
    static Settings Load(const std::filesystem::path& file);
};

bool IsWebAddress(std::string_view text);

}  // namespace crownlane
