#include <gtest/gtest.h>

#include <algorithm>

#include "base/Files.h"
#include "base/Log.h"
#include "base/Parse.h"
#include "base/Random.h"
#include "frame/Main.h"
#include "net/UserData.h"
#include "protocol/ReplyPacket.h"
#include "server/LocalServer.h"
#include "server/core/Account.h"
#include "server/core/Backend.h"
#include "tables/CharacterManager.h"
#include "tools/drive/Journey.h"
#include "tools/drive/Steps.h"
#include "tools/drive/Wiretap.h"

namespace crownlane {
namespace {

using Reply = Wiretap::Reply;
using Fields = std::vector<std::string>;

const std::filesystem::path kJourneyFolder = std::filesystem::path(CROWNLANE_TESTS_DIR) / "journeys";
/// Of each journey's cases, unless CROWNLANE_FULL_SWEEP is set.
constexpr size_t kSampleSize = 4;
constexpr double kLongestLoadingSeconds = 35;

Wiretap::Change ChangeRows(std::function<void(Fields&)> change) {
    return [change](Reply& reply) {
        ReplyPacket packet = ReplyPacket::Parse(reply.m_Text).value();
        std::vector<std::string> rows;
        for (const std::string_view row : Split(packet.m_Payload, kRowEnd)) {
            const auto pieces = Split(row, kFieldSeparator);
            Fields fields(pieces.begin(), pieces.end());
            if (!row.empty()) change(fields);
            rows.push_back(Join(fields, "`"));
        }
        packet.m_Payload = Join(rows, "&");
        reply.m_Text = packet.ToText();
    };
}

/// Replaces the numbers of each row, also those in its lists, but for the first `kept` of them.
Wiretap::Change ReplaceNumbers(std::string by, int kept = 0) {
    return ChangeRows([by, kept](Fields& fields) {
        int seen = 0;
        for (std::string& field : fields) {
            std::vector<std::string_view> elements = Split(field, ',');
            for (std::string_view& element : elements) {
                if (ParseDouble(element) && seen++ >= kept) element = by;
            }
            field = Join(elements, ",");
        }
    });
}

/// Which wrong amounts of a well-formed reply the client cannot tell from right ones.
enum class Believable {
    kNone,
    /// All but a currency total, which is never below 0.
    kAllButTotals,
    kAll,
};

struct Spoil {
    const char* m_Name;
    Wiretap::Change m_Change;
    Believable m_Believable = Believable::kNone;
};

const std::vector<Spoil> kSpoils{
    {"lost", [](Reply& reply) { reply.m_Lost = true; }},
    {"late", [](Reply& reply) { reply.m_DelaySeconds = 15; }},
    {"empty", [](Reply& reply) { reply = {.m_Enciphered = false}; }},
    {"an error page", [](Reply& reply) { reply = {.m_Text = "<h1>502 Bad Gateway</h1>", .m_Enciphered = false}; }},
    {"result 0", [](Reply& reply) { reply.m_Text = reply.m_Text.substr(0, reply.m_Text.find('?')) + "?0&"; }},
    {"a short row", ChangeRows([](Fields& fields) { fields.resize(fields.size() / 2); })},
    {"no numbers", ReplaceNumbers("many")},
    {"numbers beyond every type", ReplaceNumbers("99999999999999999999999")},
    {"the largest int", ReplaceNumbers("2147483647", 1), Believable::kAll},
    {"the smallest int", ReplaceNumbers("-2147483648", 1), Believable::kAllButTotals},
    {"unknown indices", ReplaceNumbers("98765"), Believable::kAll},
    {"negative numbers", ReplaceNumbers("-7", 1), Believable::kAllButTotals},
};

struct Case {
    size_t m_Request;
    std::string m_Command;
    const Spoil* m_Spoil;
};

/// What the player owns, as the client shows it and as the server keeps it.
struct Purse {
    ValueController UserData::*m_Shown;
    server::Currency m_Kept;
};

const Purse kPurses[]{
    {&UserData::m_GoldController, server::Currency::Gold},
    {&UserData::m_JewelController, server::Currency::Ruby},
    {&UserData::m_MedalController, server::Currency::Medal},
    {&UserData::m_RaidTicketController, server::Currency::Ticket},
    {&UserData::m_KryptonController, server::Currency::Kryptonite},
    {&UserData::m_PasswordChestController, server::Currency::ChestKey},
    {&UserData::m_EnchantStoneController, server::Currency::EnchantStone},
    {&UserData::m_MPPotionItemController, server::Currency::MPPotion},
};

/// Each purse of `kPurses` in turn, then the number of heroes.
using Wealth = std::vector<std::int64_t>;

/// The least and the most of each part of the wealth that the account has held so far.
struct Bounds {
    Wealth m_Least;
    Wealth m_Most;
};

Wealth WealthShown() {
    Wealth wealth;
    for (const Purse& purse : kPurses) wealth.push_back((Main::m_UserData->*purse.m_Shown).GetValue());
    wealth.push_back(static_cast<std::int64_t>(Main::m_CharacterManager->m_CharInven.size()));
    return wealth;
}

/// Of the account that is signed in; empty before a login.
/// Nothing for an account that has moved to another world, whose game plays on until its next request.
Wealth WealthKept(Driver& driver) {
    Wealth wealth;
    if (const auto userID = ParseInt(Main::m_UserData->m_UserInfo.m_ID)) {
        try {
            driver.GetServer().GetBackend().Act(*userID, [&wealth](server::Call& call) {
                for (const Purse& purse : kPurses) wealth.push_back(call.account.Balance(purse.m_Kept));
                wealth.push_back(static_cast<std::int64_t>(call.account.m_Heroes.size()));
            });
        } catch (const server::Refusal&) {
            wealth.clear();
        }
    }
    return wealth;
}

bool Holds(Driver& driver, const Journey::Step& step) {
    if (step.m_Text.starts_with("shot ") || step.m_Text == "check" || step.m_Text == "tree") return true;
    try {
        RunStep(driver, step.m_Text);
        return true;
    } catch (const StepFailed&) {
        return false;
    }
}

class SpoiledRepliesTest : public testing::TestWithParam<std::string> {
protected:
    /// A login that opens a journey is left out: the title's journey has the same requests.
    std::vector<Case> AllCases() const {
        Driver driver(m_Options);
        const std::vector<std::string>& commands = driver.GetWiretap().Commands();
        size_t first = 0;
        for (const Journey::Step& step : m_Journey.m_Steps) {
            if (step.m_Text.starts_with("monkey ")) break;
            EXPECT_TRUE(Holds(driver, step)) << "unspoiled, at line " << step.m_Line;
            if (&step == &m_Journey.m_Steps.front() && step.m_Text == "login") first = commands.size();
        }
        std::vector<Case> cases;
        for (size_t request = first; request < commands.size(); ++request) {
            for (const Spoil& spoil : kSpoils) cases.push_back({request, commands[request], &spoil});
        }
        return cases;
    }

    /// Plays on for as long as the steps hold, and then at random.
    void Replay(const Case& spoiled) const {
        const int errorsBefore = LoggedErrorCount();
        Driver driver(m_Options);
        Wiretap& wiretap = driver.GetWiretap();
        wiretap.ChangeNth(spoiled.m_Request, spoiled.m_Spoil->m_Change);
        const Believable believable = spoiled.m_Spoil->m_Believable;
        bool arePursesTrue = believable != Believable::kAll;
        bool isAllTrue = believable == Believable::kNone;
        Bounds bounds;
        for (const Journey::Step& step : m_Journey.m_Steps) {
            const bool held = !step.m_Text.starts_with("monkey ") && Holds(driver, step);
            arePursesTrue &= !step.m_Text.starts_with("reply ");
            isAllTrue &= arePursesTrue;
            if (arePursesTrue) ExpectNothingUngiven(driver, bounds, isAllTrue);
            if (!held) break;
        }
        EXPECT_TRUE(driver.PlayUntil([&] { return !driver.IsLoading(); }, kLongestLoadingSeconds));
        if (!driver.HasQuit()) driver.Run("monkey 30");

        wiretap.ForgetChanges();
        driver.Run("restart\nlogin");
        EXPECT_EQ(WealthShown(), WealthKept(driver));
        EXPECT_EQ(LoggedErrorCount(), errorsBefore);
    }

    /// A lost reply may hide a payment or a gain, so a purse may show anything from the least to the most that the
    /// account has held, and the heroes, when they are checked, no more than it has held.
    static void ExpectNothingUngiven(Driver& driver, Bounds& bounds, bool checksHeroes) {
        const Wealth kept = WealthKept(driver);
        if (kept.empty()) return;
        if (bounds.m_Most.empty()) bounds = {kept, kept};
        const Wealth shown = WealthShown();
        for (size_t i = 0; i < kept.size(); ++i) {
            bounds.m_Least[i] = std::min(bounds.m_Least[i], kept[i]);
            bounds.m_Most[i] = std::max(bounds.m_Most[i], kept[i]);
            if (i == std::size(kPurses) && !checksHeroes) continue;
            EXPECT_LE(shown[i], bounds.m_Most[i]) << "of purse " << i;
            if (i < std::size(kPurses)) {
                EXPECT_GE(shown[i], bounds.m_Least[i]) << "of purse " << i;
            }
        }
    }

    Journey m_Journey = Journey::Parse(ReadFile(kJourneyFolder / (GetParam() + ".txt")).value());
    DriveOptions m_Options = m_Journey.Variants({}).front();
};

TEST_P(SpoiledRepliesTest, LeaveASoundGame) {
    std::vector<Case> cases = AllCases();
    Random random(cases.size());
    while (!std::getenv("CROWNLANE_FULL_SWEEP") && cases.size() > kSampleSize) {
        cases.erase(cases.begin() + random.Range(0, static_cast<int>(cases.size())));
    }
    for (const Case& spoiled : cases) {
        const std::string name =
            Format("reply {0} ({1}): {2}", spoiled.m_Request, spoiled.m_Command, spoiled.m_Spoil->m_Name);
        LogDebug("Spoiling {0}", name);
        SCOPED_TRACE(name);
        EXPECT_NO_THROW(Replay(spoiled));
    }
}

std::vector<std::string> JourneyNames() {
    std::vector<std::string> names;
    for (const std::filesystem::path& file : Journey::FilesIn(kJourneyFolder)) names.push_back(file.stem());
    return names;
}

INSTANTIATE_TEST_SUITE_P(Journeys, SpoiledRepliesTest, testing::ValuesIn(JourneyNames()),
                         [](const auto& journey) { return ReplaceAll(journey.param, "-", "_"); });

}  // namespace
}  // namespace crownlane
