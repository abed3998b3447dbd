#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

#include "base/Format.h"
#include "engine/draw/DrawList.h"
#include "engine/inspect/Inspect.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Toggle.h"
#include "frame/Main.h"
#include "growth/SellCharWindow.h"
#include "tables/CharacterManager.h"
#include "tools/drive/Driver.h"
#include "tools/drive/TempFolder.h"

namespace crownlane {
namespace {

enum Accounts { kNew = 1, kVeteran = 2, kBoth = 3 };

/// Buttons that a tap leaves without a trace on the screen, as the game's rules have it. Addresses are those of the
/// screen that shows them: a lobby button alone, or the lobby button that opens the window and the button in it. A
/// toggle that is on in its group, such as the tab on show, is left alone too: a click never switches it off.
struct Still {
    std::string_view m_Address;
    Accounts m_Accounts;
    std::string_view m_Why;
};

constexpr Still kStill[] = {
    {"6114 3207", kNew, "with letters alone, claiming all sends an empty list and the balances come back the same"},
    {"6181 8816", kBoth, "its notice lands in the chat list, whose lines arrive and scroll by themselves"},
    {"6102 9903", kBoth, "the library's first opening shows the equipment album again a second later"},
    {"6106 2210", kBoth, "a refresh that finds the same friends draws the same rows"},
};

/// Lobby buttons whose windows are not built yet: each is shown, and shown disabled, on both accounts.
constexpr std::array<std::string_view, 0> kNotYet{};

/// Takes the new account through the intro, the naming and the tutorial battle to its first lobby.
constexpr std::string_view kFirstVisit = R"(login
tap 4704
tap 4704
tap 4704
talk
type 8201 Hazel
tap 8203
until 4700
talk
until 8552
tap 8552
until 8552 200
tap 8552
until 4700 200
talk
until 6100
tap 4101)";

struct Shown {
    std::vector<std::string> m_Live;
    std::vector<std::string> m_Disabled;
};

/// The buttons that a press could reach, by address; disabled ones must be drawn so.
Shown ButtonsOn(Scene& scene) {
    Shown shown;
    const DrawList list(scene);
    std::set<std::string> seen;
    for (const DrawItem& item : std::span(list.Items()).subspan(list.FirstUncovered())) {
        auto* button = dynamic_cast<Button*>(item.m_Widget);
        if (!button || item.m_IsOverlay) continue;
        const std::string address = AddressOf(button->GetNode());
        if (!seen.insert(address).second) continue;
        const std::string obstacle = AimAt(button->GetNode()).m_Obstacle;
        if (obstacle.empty()) shown.m_Live.push_back(address);
        // Greyed, or with a face of its own; an area that never looks like a button has no look to lose.
        if (obstacle == "disabled") {
            EXPECT_TRUE(item.m_Tint != kWhite || button->HasDisabledFace() || !button->HasFeedback())
                << address << " is disabled but drawn as if it were not";
            shown.m_Disabled.push_back(address);
        }
    }
    return shown;
}

/// What the screen shows, without places, which move by themselves: windows, texts, pictures and states.
std::multiset<std::string> ScreenOf(Driver& driver) {
    static const std::regex kBox(R"(  \[[^\]]*\])");
    std::multiset<std::string> lines;
    std::istringstream described(std::regex_replace(DescribeScreen(driver.GetScene()), kBox, ""));
    for (std::string line; std::getline(described, line);) lines.insert(line);
    if (const std::string opened = driver.TakeOpenedAddress(); !opened.empty()) lines.insert("browser " + opened);
    if (const std::string shared = driver.TakeSharedText(); !shared.empty()) lines.insert("shared " + shared);
    return lines;
}

class ButtonTable : public testing::TestWithParam<bool> {
protected:
    ButtonTable() {
        std::filesystem::create_directories(m_Saved);
        m_Game.emplace(DriveOptions{.m_Veteran = GetParam(), .m_DataFolder = m_Saved});
        m_Game->Run(GetParam() ? "login" : kFirstVisit);
        m_Game.reset();
        Afresh();
        m_Noise = Drift();
    }
    ~ButtonTable() override { m_Game.reset(); }

    /// The account as it was saved, in the lobby after a login. The server keeps what a tap did, such as a claimed
    /// mail, so each tap starts from a copy.
    void Afresh() {
        m_Game.reset();
        std::filesystem::remove_all(m_Played);
        std::filesystem::copy(m_Saved, m_Played, std::filesystem::copy_options::recursive);
        m_Game.emplace(DriveOptions{.m_Veteran = GetParam(), .m_DataFolder = m_Played});
        m_Game->Run("login\nuntil 6100\nwait 5");
    }

    /// The lines that change while nobody touches anything: clocks, the townsfolk's chatter.
    std::set<std::string> Drift() {
        std::set<std::string> drift;
        for (int sample = 0; sample < 3; ++sample) {
            const auto before = ScreenOf(*m_Game);
            m_Game->Play(1.5);
            const auto after = ScreenOf(*m_Game);
            std::ranges::set_symmetric_difference(before, after, std::inserter(drift, drift.end()));
        }
        std::set<std::string> addresses;
        for (const std::string& line : drift) addresses.insert(line.substr(0, line.find(' ')));
        return addresses;
    }

    std::multiset<std::string> Steady() {
        auto lines = ScreenOf(*m_Game);
        std::erase_if(lines,
                      [this](const std::string& line) { return m_Noise.contains(line.substr(0, line.find(' '))); });
        return lines;
    }

    /// Taps the button, and tells whether the screen changed.
    bool Changes(const std::string& address) {
        const auto before = Steady();
        m_Game->Run("tap " + address);
        return Steady() != before;
    }

    void ExpectChange(const std::string& label, const std::string& address) {
        const Accounts account = GetParam() ? kVeteran : kNew;
        const auto still = std::ranges::find_if(
            kStill, [&](const Still& row) { return row.m_Address == label && (row.m_Accounts & account); });
        const auto* toggle = m_Game->Shown(address).Get<Toggle>();
        if (toggle && toggle->IsOn() && !toggle->Group().empty()) return;
        const bool changed = Changes(address);
        if (still == std::end(kStill)) {
            EXPECT_TRUE(changed) << label << " looks live and changes nothing on the screen";
        } else {
            EXPECT_FALSE(changed) << label << " changes the screen, though " << still->m_Why;
        }
    }

    // A folder of its own, since the same test may run at once in another build.
    TempFolder m_Folder;
    const std::filesystem::path m_Saved = m_Folder.Path() / "saved";
    const std::filesystem::path m_Played = m_Folder.Path() / "played";
    std::optional<Driver> m_Game;
    std::set<std::string> m_Noise;
};

TEST_P(ButtonTable, EveryLiveButtonOfTheLobbyAndOfItsWindowsChangesTheScreen) {
    const Shown lobby = ButtonsOn(m_Game->GetScene());
    for (const std::string_view address : kNotYet) {
        EXPECT_TRUE(std::ranges::count(lobby.m_Disabled, address)) << address << " is not shown disabled";
    }
    for (const std::string& first : lobby.m_Live) {
        SCOPED_TRACE(first);
        Afresh();
        const Shown before = ButtonsOn(m_Game->GetScene());
        ExpectChange(first, first);
        std::vector<std::string> opened;
        for (const std::string& address : ButtonsOn(m_Game->GetScene()).m_Live) {
            if (!std::ranges::count(before.m_Live, address)) opened.push_back(address);
        }
        for (const std::string& second : opened) {
            Afresh();
            m_Game->Run("tap " + first);
            ExpectChange(first + " " + second, second);
        }
    }
}

TEST(QuietControls, OKWaitsForANameAndTheAutomaticPickForAHeroThatItWouldTake) {
    Driver game({.m_Veteran = true});
    const auto obstacle = [&](std::string_view address) { return AimAt(game.Shown(address)).m_Obstacle; };
    game.Run("login\nuntil 6100\ntap 6105\ntap 8254");
    EXPECT_EQ(obstacle("8252"), "disabled");
    game.Run("type 8251 Hazel");
    EXPECT_EQ(obstacle("8252"), "");

    game.Run("back\nback\ngone 8250\ntap 6103\ntalk\ntap 9826\nuntil 4704\ntalk");
    const auto everyone = [](int exp) {
        for (const HeroPtr& hero : Main::m_CharacterManager->m_CharInven) hero->m_CurExp = exp;
        Main::m_SellCharWindow->UpdateCharList();
    };
    everyone(1);
    EXPECT_EQ(obstacle("1535"), "disabled");
    everyone(0);
    EXPECT_EQ(obstacle("1535"), "");
}

INSTANTIATE_TEST_SUITE_P(BothAccounts, ButtonTable, testing::Values(false, true),
                         [](const auto& account) { return account.param ? "Veteran" : "New"; });

}  // namespace
}  // namespace crownlane
