#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "server/core/Calendar.h"
#include "server/core/Commands.h"
#include "tables/data/GameTableManager.h"
#include "tables/data/HeroRecords.h"
#include "tests/support/RecordedLines.h"
#include "tests/support/TestServer.h"

namespace crownlane::server {
namespace {

// A world crowded with players of many names, levels, floors, scores, posts and likes, looked at by a few of them
// through every command that picks others from the whole world, then left alone for hours. What each reply came to is
// kept as a digest in the fixture, so that how the server finds those it picks cannot change whom it picks. Run with
// CROWNLANE_RECORD_CROWD=1 to write the fixture afresh.

const char* const kFixture = CROWNLANE_TESTS_DIR "/server/fixtures/crowded-world.txt";
constexpr int kCrowd = 90;
constexpr int kRequestList = 1;

std::string Digest(std::string_view text) {
    std::uint64_t hash = 0xCBF29CE484222325ull;
    for (const char letter : text) hash = (hash ^ static_cast<unsigned char>(letter)) * 0x100000001B3ull;
    std::ostringstream out;
    out << std::hex << hash;
    return out.str();
}

class CrowdedWorld {
public:
    explicit CrowdedWorld(Commands commands) : m_Server(TestServer::kNewcomer, std::move(commands)) {
        const auto& levels = m_Server.Tables().m_LVT.Records();
        const std::vector<std::string> names{"Ada", "bram", "Cid", "dora", "Eli", "fyn"};
        for (int place = 0; place < kCrowd; ++place) {
            m_Crowd.push_back(std::stoi(m_Server.Login("crowd-" + std::to_string(place)).m_UserID));
            m_Keys.push_back(m_Server.m_LoginKey);
            m_Server.Arrange([&](Call& call) {
                const int day = DayNumber(call.now);
                Account& me = call.account;
                const int id = me.m_Identity.m_ID;
                if (place % 7 != 0) me.m_NickName = names[place % names.size()] + std::to_string(place % 13);
                me.m_Progress.m_Exp = levels[static_cast<size_t>(place * 7) % levels.size()]->m_iMinExp + place % 3;
                me.m_Progress.m_MaxClearNormalStage = place % 11;
                if (place % 3 == 0)
                    me.m_RankedScores[static_cast<int>(BattleMode::kInfinityDungeon)] = {
                        .m_Day = day, .m_Best = 1000 + place * 37 % 500};
                if (place % 4 == 0) me.m_Bridge.m_Points = place * 5 % 60;
                if (place % 5 == 0) {
                    me.m_Boards.m_Posts.push_back({.m_ID = id * 1000 + 100,
                                                   .m_isDeck = true,
                                                   .m_WrittenAt = call.now - place * 60,
                                                   .m_Message = "note " + std::to_string(place),
                                                   .m_NickName = me.m_NickName});
                }
                for (int liked = place % 2; liked < place; liked += 5 + place % 3) {
                    if (liked % 5 == 0) me.m_Boards.m_Liked.push_back(m_Crowd[static_cast<size_t>(liked)] * 1000 + 100);
                }
            });
        }
    }

    void Send(int place, const std::string& command, TestServer::Keys keys = {}) {
        m_Server.m_UserID = m_Crowd[static_cast<size_t>(place)];
        m_Server.m_LoginKey = m_Keys[static_cast<size_t>(place)];
        const ReplyPacket reply = m_Server.Send(command, keys);
        m_Lines.push_back(std::to_string(place) + " " + command + " " + Digest(reply.m_Result + "&" + reply.m_Payload));
    }

    /// Everything that picks from the whole world, as one player sees it.
    void Look(int place) {
        m_Server.Login("crowd-" + std::to_string(place));
        m_Keys[static_cast<size_t>(place)] = m_Server.m_LoginKey;
        Send(place, "getrecommandfriendlist");
        for (const char* part : {"a", "Ad", "ORA", "a1", "i4", "zz"})
            Send(place, "searchfriend", {{"FriendName", part}});
        Send(place, "score");
        Send(place, "infinitydungeonranking");
        Send(place, "logbridgeranking");
        Send(place, "getlogbridgeinfo", {{"MyMaxLevel", 1}});
        Send(place, "reportmypos", {{"StageType", 0}, {"PosX", place * 10}, {"PosY", 0}, {"LastChatMessage", "hi"}});
        for (int sort : {0, 1}) {
            for (int line : {0, 10}) {
                Send(place, "getdecknotice",
                     {{"LineCnt", line}, {"NoticeType", 0}, {"CharIndex", 0}, {"SortType", sort}, {"ServerIndex", 0}});
            }
        }
        Send(place, "otheruserinfo", {{"OtherUserIDArray", ""}, {"ClanIndex", -1}, {"FriendType", kRequestList}});
    }

    TestServer m_Server;
    std::vector<int> m_Crowd;
    std::vector<int> m_Keys;
    std::vector<std::string> m_Lines;
};

std::vector<std::string> Play(Commands commands = AllCommands()) {
    CrowdedWorld world(std::move(commands));
    for (const int place : {1, 20, 45, 89}) world.Look(place);
    world.Send(20, "requestfriend", {{"FriendID", world.m_Crowd[45]}});
    // Hours alone: the seeded players' turns to ask each of the crowd come due meanwhile.
    world.m_Server.m_Clock.Advance(3 * 3600.0);
    for (const int place : {45, 1, 89}) world.Look(place);
    world.Send(89, "requestfriend", {{"FriendID", world.m_Crowd[30]}});
    world.Look(30);
    return world.m_Lines;
}

TEST(CrowdedWorldTest, EveryPickFromTheWholeWorldIsWhatItWas) {
    ExpectRecordedLines(Play(), kFixture, "CROWNLANE_RECORD_CROWD");
}

// A world that knows no mark walks every player for each pick, as the server once did, and must pick the very same.
TEST(CrowdedWorldTest, AWorldThatWalksEveryPlayerForEachPickPicksTheSame) {
    Commands walking = AllCommands();
    walking.m_Marks.clear();
    EXPECT_EQ(Play(), Play(std::move(walking)));
}

}  // namespace
}  // namespace crownlane::server
