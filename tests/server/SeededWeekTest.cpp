#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "base/Numbers.h"
#include "server/core/Clan.h"
#include "server/core/Commands.h"
#include "server/modes/SiegeClock.h"
#include "tests/support/RecordedLines.h"
#include "tests/support/TestServer.h"

namespace crownlane::server {
namespace {

// A week of one seed and clock, played by three signed-in players against the seeded world: its sieges and their
// falls, the wars between the worlds, the seeded friends and clans. What every reply and every stored account, clan,
// world record and the wars came to is kept as a digest in the fixture, so that a change in how the server works
// these out cannot change what they are. Run with CROWNLANE_RECORD_WEEK=1 to write the fixture afresh.

constexpr SiegeSchedule kSchedule;
constexpr Moment kStep = 23 * 60;
constexpr Moment kWeek = 7 * 24 * 3600;
const char* const kFixture = CROWNLANE_TESTS_DIR "/server/fixtures/seeded-week.txt";

std::uint64_t Digest(std::string_view text, std::uint64_t hash = 0xCBF29CE484222325ull) {
    for (const char letter : text) hash = (hash ^ static_cast<unsigned char>(letter)) * 0x100000001B3ull;
    return hash;
}

std::string Hex(std::uint64_t value) {
    std::ostringstream out;
    out << std::hex << value;
    return out.str();
}

/// The stored document without what each run draws afresh: the security code and the login key.
std::string Stable(const std::string& document) {
    nlohmann::json json = nlohmann::json::parse(document);
    if (json.contains("Identity")) {
        json["Identity"].erase("SecurityCode");
        json["Identity"].erase("LoginKey");
    }
    return json.dump();
}

struct Player {
    int m_ID = 0;
    int m_Key = 0;
};

class SeededWeek {
public:
    explicit SeededWeek(Commands commands) : m_Server(TestServer::kVeteran, std::move(commands)) {
        m_Veteran = {m_Server.m_UserID, m_Server.m_LoginKey};
        m_Server.Arrange([&](Call& call) {
            const Clan& clan = *call.world.ClanOf(call.account.m_Identity.m_ID);
            m_Clan = clan.m_Index;
            m_Code = clan.m_SecurityCode;
            call.account.m_Balances[static_cast<int>(Currency::Gold)] = 2'000'000'000;
        });
        m_Newcomer = SignUp("newcomer", 0);
        m_Abroad = SignUp("abroad", 1);
    }

    Player SignUp(const std::string& signInID, int world) {
        const ReplyPacket reply = m_Server.Send("login", {{"GoogleID", signInID}}, world);
        const LoginReply login = LoginReply::Read(reply.Row());
        return {std::stoi(login.m_UserID), login.m_LoginKey};
    }

    ReplyPacket Send(const Player& player, const std::string& command, TestServer::Keys keys = {}, int address = 0) {
        m_Server.m_UserID = player.m_ID;
        m_Server.m_LoginKey = player.m_Key;
        ReplyPacket reply = m_Server.Send(command, keys, address);
        m_Replies = Digest(reply.m_Command + "?" + reply.m_Result + "&" + reply.m_Payload, m_Replies);
        return reply;
    }

    Moment Now() const { return ToLong(m_Server.m_Clock.Now()); }

    /// The veteran's clan and the veteran each register once a registration, for a hideout that turns with the
    /// battles, and fight it out in the battle; the clan registers for a throne of the wars too.
    void Siege() {
        const SiegeBattle battle = SiegeBattleAt(kSchedule, Now());
        const int hideout = battle.m_Index % 3;
        if (battle.State(Now()) == 0 && m_Registered != battle.m_Index) {
            m_Registered = battle.m_Index;
            const TestServer::Keys keys{
                {"AttackAzitIndex", hideout}, {"ClanIndex", m_Clan}, {"ClanSecurityCode", m_Code}};
            Send(m_Veteran, "regazitattack", keys);
            Send(m_Veteran, "regprivateazitattack", keys);
            Send(
                m_Veteran, "regazitattack",
                {{"AttackAzitIndex", hideout}, {"ClanIndex", m_Clan}, {"ClanSecurityCode", m_Code}, {"ServerIndex", 0}},
                kBattleAddress);
        }
        if (battle.State(Now()) == 1 && m_Fought != battle.m_Index && m_Registered == battle.m_Index) {
            m_Fought = battle.m_Index;
            Fight("startazit", "endazit", hideout);
            Fight("startprivateazit", "endprivateazit", hideout);
        }
    }

    void Fight(const std::string& start, const std::string& end, int hideout) {
        m_Server.m_UserID = m_Veteran.m_ID;
        const int count = m_Server.Me().m_Progress.m_StageStartCount;
        const ReplyPacket started =
            Send(m_Veteran, start, {{"StageStartCnt", count}, {"AttackAzitIndex", hideout}, {"ClanIndex", m_Clan}});
        if (!started.IsOk()) return;
        const ReplyRow row = started.Row();
        Send(m_Veteran, end,
             {{"StageStartCnt", row.Int(1)}, {"ClanIndex", m_Clan}, {"AttackPoint", row.Long(3)}, {"CurBossHP", "0"}});
    }

    /// What each of them looks at on every step.
    void Look() {
        Send(m_Veteran, "getservertime");
        Send(m_Veteran, "getazittableinfo", {{"ClanIndex", m_Clan}});
        Send(m_Veteran, "getprivateazittableinfo", {{"ClanIndex", m_Clan}});
        Send(m_Veteran, "getclanlist");
        Send(m_Veteran, "myclaninfo");
        Send(m_Veteran, "getazittableinfo", {{"ClanIndex", m_Clan}, {"ServerIndex", 0}}, kBattleAddress);
        Send(m_Veteran, "getazittableinfo", {{"UserIndex", m_Veteran.m_ID}, {"ServerIndex", 0}}, kFiveWinAddress);
        Send(m_Newcomer, "getservertime");
        Send(m_Newcomer, "getprivateazittableinfo", {{"ClanIndex", -1}});
        Send(m_Newcomer, "otheruserinfo", {{"OtherUserIDArray", ""}, {"ClanIndex", -1}, {"FriendType", 1}});
        Send(m_Newcomer, "getnormalchat", {{"Channel", 0}, {"LastMessageTime", 0}});
        Send(m_Abroad, "getprivateazittableinfo", {{"ClanIndex", -1}}, 1);
        Send(m_Abroad, "getnormalchat", {{"Channel", 0}, {"LastMessageTime", 0}}, 1);
    }

    /// The newcomer takes the friend requests that the seeded players send him, and asks one himself on the first day.
    void Befriend(int step) {
        if (step == 3) {
            const ReplyPacket recommended = Send(m_Newcomer, "getrecommandfriendlist");
            if (recommended.IsOk()) Send(m_Newcomer, "requestfriend", {{"FriendID", recommended.Row().Int(0)}});
        }
        if (step % 5 != 0) return;
        m_Server.m_UserID = m_Newcomer.m_ID;
        for (const auto& request : m_Server.Me().m_Friendships.m_Requests) {
            Send(m_Newcomer, "addfriend", {{"FriendID", request.m_UserID}});
        }
    }

    /// Each account, clan, world record and the wars as stored, one digest a line.
    std::vector<std::string> Stored() {
        m_Server.m_Backend.reset();
        SQLite::Database database((m_Server.m_Folder.Path() / "store" / "accounts.sqlite").string());
        std::vector<std::string> lines;
        const auto add = [&lines](const std::string& name, const std::string& document) {
            lines.push_back(name + " " + Hex(Digest(Stable(document))));
        };
        SQLite::Statement accounts(database, "SELECT id, document FROM accounts ORDER BY id");
        while (accounts.executeStep()) add("account " + accounts.getColumn(0).getString(), accounts.getColumn(1));
        SQLite::Statement clans(database, "SELECT world, id, document FROM clans ORDER BY world, id");
        while (clans.executeStep()) {
            add("clan " + clans.getColumn(0).getString() + "/" + clans.getColumn(1).getString(), clans.getColumn(2));
        }
        SQLite::Statement worlds(database, "SELECT id, document FROM worlds ORDER BY id");
        while (worlds.executeStep()) add("world " + worlds.getColumn(0).getString(), worlds.getColumn(1));
        SQLite::Statement shared(database, "SELECT name, document FROM shared ORDER BY name");
        while (shared.executeStep()) add("shared " + shared.getColumn(0).getString(), shared.getColumn(1));
        return lines;
    }

    TestServer m_Server;
    Player m_Veteran;
    Player m_Newcomer;
    Player m_Abroad;
    int m_Clan = -1;
    int m_Code = 0;
    int m_Registered = -1;
    int m_Fought = -1;
    std::uint64_t m_Replies = 0xCBF29CE484222325ull;
};

std::vector<std::string> Play(Commands commands = AllCommands()) {
    SeededWeek week(std::move(commands));
    std::vector<std::string> lines;
    const Moment end = week.Now() + kWeek;
    for (int step = 0; week.Now() < end; ++step) {
        week.Look();
        week.Siege();
        week.Befriend(step);
        if (step % 63 == 62) lines.push_back("replies " + std::to_string(step) + " " + Hex(week.m_Replies));
        week.m_Server.m_Clock.Advance(static_cast<double>(kStep));
    }
    lines.push_back("replies end " + Hex(week.m_Replies));
    for (std::string& line : week.Stored()) lines.push_back(std::move(line));
    return lines;
}

TEST(SeededWeekTest, EveryReplyAccountAndClanIsWhatItWas) {
    ExpectRecordedLines(Play(), kFixture, "CROWNLANE_RECORD_WEEK");
}

// The passes before each command find whom they work with through the world's marks; a world that knows no mark walks
// every player for each of them, as the server once did, and must come to the very same week.
TEST(SeededWeekTest, AWorldThatWalksEveryPlayerForEachPassComesToTheSameWeek) {
    Commands walking = AllCommands();
    walking.m_Marks.clear();
    const std::vector<std::string> marked = Play();
    const std::vector<std::string> walked = Play(std::move(walking));
    ASSERT_EQ(marked.size(), walked.size());
    for (size_t i = 0; i < marked.size(); ++i) EXPECT_EQ(marked[i], walked[i]) << "line " << i + 1;
}

}  // namespace
}  // namespace crownlane::server
