#include <gmock/gmock.h>

#include "base/Settings.h"

namespace crownlane {
namespace {

TEST(Settings, ReadsServersAndSharesTheGameKey) {
    EXPECT_FALSE(Settings::Parse("").HasServers());
    const Settings settings = Settings::Parse(R"(
        servers.game = ["", "https://example.org/two"]
        cipher.game_key = "0123456789abcdef0123456789abcdef"
        cipher.vector = "00ff4142434445464748494a4b4c4d4e")");
    EXPECT_TRUE(settings.HasServers());
    EXPECT_EQ(settings.m_GameServers[1], "https://example.org/two");
    EXPECT_EQ(settings.m_FiveWinKey, settings.m_GameKey);
    EXPECT_EQ(settings.m_Vector, std::string_view("\0\377ABCDEFGHIJKLMN", 16));
}

TEST(Settings, NamesWhatIsWrongWithoutShowingTheValue) {
    const std::pair<const char*, const char*> cases[] = {
        {"\ncipher.game_key = 'secret'", "line 2: cipher.game_key must be a text of 32 ASCII characters"},
        {"cipher.game_key = secret", "line 1: not valid TOML"},
        {"pages.store = 'file:///etc'", "line 1: pages.store must be an http or https address"},
        {"servers.names = ['a','b','c','d','e','f','g']", "line 1: servers.names must be a list of at most 6"},
        {"servers.gmae = []", "line 1: servers.gmae is not a setting"},
        {"servers.battle = 'http://example.org'", "server addresses need cipher.game_key and cipher.vector"},
    };
    for (const auto& test : cases) {
        EXPECT_THAT([&] { Settings::Parse(test.first); }, testing::ThrowsMessage<SettingsError>(test.second));
    }
}

}  // namespace
}  // namespace crownlane
