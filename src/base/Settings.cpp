/*
 * Reads a TOML text into a Settings and refuses whatever it does not know. Parse starts from the
 * defaults, looks up each "section.key" in the table that FieldsOf builds over that same object,
 * and lets Read check the value against the field's rule and store it. Only then does it check
 * what the settings need of each other, fill in missing keys and turn the vector into bytes. Each
 * failure becomes a SettingsError with the line where one is known, and Load puts the file's name
 * in front.
 */
#include "base/Settings.h"

#include <toml++/toml.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <span>

#include "base/Files.h"
#include "base/Format.h"

namespace crownlane {
namespace {

/// What a value must be. Messages name the setting and never its value, which may be a key.
struct Rule {
    // A plain function pointer, so a rule's lambda cannot capture anything.
    bool (*m_Holds)(std::string_view);
    std::string_view m_Wording;
};

constexpr Rule kText{[](std::string_view) { return true; }, "a text"};
// Empty passes, because an empty address is how a server or a page is marked as absent.
constexpr Rule kAddress{[](std::string_view text) { return text.empty() || IsWebAddress(text); },
                        "an http or https address"};
// The size counts bytes. An empty text fails, so a key that is empty after reading was left out of
// the file.
constexpr Rule kKey{[](std::string_view text) { return text.size() == 32; }, "a text of 32 ASCII characters"};
// Guarantees an even number of valid digits, on which FromHex relies.
constexpr Rule kVector{[](std::string_view text) {
                           return text.size() == 2 * Settings::kVectorBytes &&
                                  text.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
                       },
                       "a text of 32 hexadecimal digits"};
constexpr Rule kEventCode{[](std::string_view text) {
                              return text.size() == 9 &&
                                     std::ranges::all_of(text, [](char c) { return c >= 'a' && c <= 'z'; });
                          },
                          "nine lower-case letters"};
constexpr Rule kFlag{[](std::string_view text) { return text == "true" || text == "false"; }, "\"true\" or \"false\""};
constexpr Rule kStandIn{[](std::string_view text) { return text == "play" || text == "fail"; }, "\"play\" or \"fail\""};

/// One text, or a list of up to that many.
struct Field {
    // Points into the Settings given to FieldsOf. Its size also tells Read which form to expect: 1
    // means a single text, more means a list.
    std::span<std::string> m_Values;
    Rule m_Rule;
};

// The fields write straight into `settings`, so that object must stay in place while the map is in
// use. A new setting needs an entry here, or Parse rejects its name as unknown.
std::map<std::string, Field> FieldsOf(Settings& settings) {
    const auto one = [](std::string& value) { return std::span(&value, 1); };
    return {
        {"servers.game", {settings.m_GameServers, kAddress}},
        {"servers.battle", {one(settings.m_BattleServer), kAddress}},
        {"servers.five_win", {one(settings.m_FiveWinServer), kAddress}},
        {"servers.names", {settings.m_ServerNames, kText}},
        {"cipher.game_key", {one(settings.m_GameKey), kKey}},
        {"cipher.battle_key", {one(settings.m_BattleKey), kKey}},
        {"cipher.five_win_key", {one(settings.m_FiveWinKey), kKey}},
        {"cipher.vector", {one(settings.m_Vector), kVector}},
        {"pages.store", {one(settings.m_StorePage), kAddress}},
        {"pages.social", {one(settings.m_SocialPage), kAddress}},
        {"pages.community", {one(settings.m_CommunityPage), kAddress}},
        {"pages.maker", {one(settings.m_MakerPage), kAddress}},
        {"services.achievements", {settings.m_Achievements, kText}},
        {"services.leaderboards", {settings.m_Leaderboards, kText}},
        {"event.code", {one(settings.m_EventCode), kEventCode}},
        {"ads.app_id", {one(settings.m_AdsAppId), kText}},
        {"ads.interstitial", {one(settings.m_AdsInterstitialUnit), kText}},
        {"ads.rewarded", {one(settings.m_AdsRewardedUnit), kText}},
        {"ads.test_interstitial", {one(settings.m_AdsTestInterstitialUnit), kText}},
        {"ads.test_rewarded", {one(settings.m_AdsTestRewardedUnit), kText}},
        {"ads.test_device", {one(settings.m_AdsTestDevice), kText}},
        {"ads.test", {one(settings.m_AdsTest), kFlag}},
        {"ads.stand_in", {one(settings.m_AdsStandIn), kStandIn}},
    };
}

[[noreturn]] void Reject(const toml::node& node, std::string_view name, std::string_view reason) {
    throw SettingsError(Format("line {0}: {1} {2}", node.source().begin.line, name, reason));
}

void Read(const toml::node& node, std::string_view name, const Field& field) {
    const auto text = [&](const toml::node& item) {
        // Only a TOML string counts, with no conversion: `test = true` without quotes is rejected,
        // `test = "true"` is accepted.
        const auto value = item.value_exact<std::string>();
        if (!value || !field.m_Rule.m_Holds(*value)) Reject(item, name, Format("must be {0}", field.m_Rule.m_Wording));
        return *value;
    };
    if (field.m_Values.size() == 1) {
        field.m_Values[0] = text(node);
        return;
    }
    const toml::array* list = node.as_array();
    if (!list || list->size() > field.m_Values.size()) {
        Reject(node, name, Format("must be a list of at most {0}", field.m_Values.size()));
    }
    // A shorter list replaces only the first entries. Three achievements change places 0 to 2, and
    // the other five keep their defaults.
    std::transform(list->begin(), list->end(), field.m_Values.begin(), text);
}

// Takes two digits at a time, so "0aff" gives the bytes 10 and 255. An empty text gives no bytes.
std::string FromHex(std::string_view digits) {
    std::string bytes;
    for (; !digits.empty(); digits.remove_prefix(2)) {
        // An int has room for 255, where a signed char would make std::from_chars report "ff" as
        // out of range.
        int byte = 0;
        std::from_chars(digits.data(), digits.data() + 2, byte, 16);
        bytes.push_back(static_cast<char>(byte));
    }
    return bytes;
}

toml::table ParseTable(std::string_view text) {
    try {
        return toml::parse(text);
    } catch (const toml::parse_error& error) {
        // Gives only the line and leaves out the parser's own description, so nothing from the
        // file's text gets into the message.
        throw SettingsError(Format("line {0}: not valid TOML", error.source().begin.line));
    }
}

}  // namespace

bool IsWebAddress(std::string_view text) {
    // The bytes are compared as unsigned, so those above 127 do not count as negative and fall
    // under the blank. Spaces, tabs and line breaks are refused.
    return (text.starts_with("http://") || text.starts_with("https://")) &&
           std::ranges::none_of(text, [](unsigned char c) { return c <= ' '; });
}

bool Settings::HasServers() const {
    return !m_BattleServer.empty() || !m_FiveWinServer.empty() ||
           !std::ranges::all_of(m_GameServers, &std::string::empty);
}

Settings Settings::Parse(std::string_view toml) {
    Settings settings;
    const auto fields = FieldsOf(settings);
    // The loop's own variable keeps the table alive, since the names and nodes visited here refer
    // into it.
    for (const toml::table root = ParseTable(toml); const auto& [sectionName, section] : root) {
        if (!section.is_table()) Reject(section, sectionName.str(), "is not a section");
        for (const auto& [key, node] : *section.as_table()) {
            const std::string name = Format("{0}.{1}", sectionName.str(), key.str());
            const auto field = fields.find(name);
            if (field == fields.end()) Reject(node, name, "is not a setting");
            Read(node, name, field->second);
        }
    }
    // Checked after the whole text is read, because the sections may come in any order. Without
    // servers both may be missing.
    if (settings.HasServers() && (settings.m_GameKey.empty() || settings.m_Vector.empty())) {
        throw SettingsError("server addresses need cipher.game_key and cipher.vector");
    }
    // Must come after the check above and after reading, so that a key of its own wins over the
    // game key whatever their order in the file.
    if (settings.m_BattleKey.empty()) settings.m_BattleKey = settings.m_GameKey;
    if (settings.m_FiveWinKey.empty()) settings.m_FiveWinKey = settings.m_GameKey;
    // Until here the vector holds its 32 digits; from here on it holds 16 raw bytes, or nothing
    // when it was left out.
    settings.m_Vector = FromHex(settings.m_Vector);
    return settings;
}

Settings Settings::Load(const std::filesystem::path& file) {
    const auto text = ReadFile(file);
    if (!text) throw SettingsError(Format("{0}: cannot be read", file.string()));
    try {
        return Parse(*text);
    } catch (const SettingsError& error) {
        throw SettingsError(Format("{0}: {1}", file.string(), error.what()));
    }
}

}  // namespace crownlane
