#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <limits>
#include <thread>

#include "protocol/Cipher.h"
#include "protocol/RequestPacket.h"
#include "server/modes/SiegeClock.h"
#include "tests/support/ServerProcess.h"
#include "tests/support/TestServer.h"

namespace crownlane::server {
namespace {

/// A week of registration and a minute of battle, so that a test run all but never meets the battle.
const SiegeSchedule kLongRegistration{.m_RegisterSeconds = 7 * 24 * 3600, .m_BattleSeconds = 60};

/// The first world's player, over HTTP, on the game address or the 5-win one.
class Player {
public:
    explicit Player(const Settings& settings)
        : m_Key{settings.m_GameKey, settings.m_Vector},
          m_Http(settings.m_GameServers[0].substr(0, settings.m_GameServers[0].rfind('/'))) {}

    ReplyPacket Send(const std::string& path, const std::string& command, const std::vector<TestServer::Key>& keys) {
        RequestPacket request;
        request.Add("select", command);
        for (const TestServer::Key& key : keys) request.Add(key.m_Name, key.m_Value);
        request.Add("UserIDLoginKey", m_Login.m_UserID).Add("LoginKey", m_Login.m_LoginKey);
        const httplib::Result response =
            m_Http.Post(path, httplib::Params{{"data", *Encipher(request.ToJson(), m_Key)}});
        const auto text = response ? Decipher(response->body, m_Key) : std::nullopt;
        return text ? ReplyPacket::Parse(*text).value_or(ReplyPacket()) : ReplyPacket();
    }
    const LoginReply& Login() {
        return m_Login = LoginReply::Read(Send("/world1", "login", {{"GoogleID", "tester"}}).Row());
    }
    ReplyRow Board() {
        return Send("/five-win", "getazittableinfo", {{"UserIndex", m_Login.m_UserID}, {"ServerIndex", 0}}).Row();
    }

    LoginReply m_Login;

private:
    CipherKey m_Key;
    httplib::Client m_Http;
};

TEST(ServerWarStore, KilledBetweenARegistrationAndItsFeeTheRegistrationAndTheRubiesAgree) {
    constexpr int kRubies = 500;
    TestServer setup;
    setup.Arrange([](Call& call) {
        call.account.Grant(Currency::Ruby, kRubies - call.account.Rubies());
        // No login reward may fall into the test.
        call.account.m_Today.m_Day = std::numeric_limits<int>::max();
    });
    setup.m_Backend.reset();
    const std::vector<std::string> options{"--siege-registration", std::to_string(kLongRegistration.m_RegisterSeconds),
                                           "--siege-battle", std::to_string(kLongRegistration.m_BattleSeconds)};
    int battle = 0;
    {
        ServerProcess server(setup.m_Folder.Path(), options);
        Player player(server.ClientSettings());
        player.Login();
        ReplyRow board = player.Board();
        if (board.Int(0) == 1) {
            std::this_thread::sleep_for(std::chrono::seconds(kLongRegistration.m_BattleSeconds + 1));
            board = player.Board();
        }
        battle = board.Int(1);
        ASSERT_TRUE(player
                        .Send("/five-win", "regazitattack",
                              {{"AttackAzitIndex", 7},
                               {"UserIndex", player.m_Login.m_UserID},
                               {"ServerIndex", 0},
                               {"UserNickName", "x"}})
                        .IsOk());
        server.Kill();
    }
    {
        ServerProcess server(setup.m_Folder.Path(), options);
        Player player(server.ClientSettings());
        EXPECT_EQ(player.Login().m_Rubies, kRubies) << "nothing is charged before the fee";
        const ReplyRow board = player.Board();
        EXPECT_EQ(board.Int(5), battle);
        EXPECT_EQ(board.Int(6), 7) << "the registration stands";
        EXPECT_EQ(player.Send("/world1", "comsumeserver5winbattleregruby", {}).Row().Int(1), kRubies - 10);
        server.Kill();
    }
    ServerProcess server(setup.m_Folder.Path(), options);
    Player player(server.ClientSettings());
    EXPECT_EQ(player.Login().m_Rubies, kRubies - 10);
    EXPECT_EQ(player.Send("/world1", "comsumeserver5winbattleregruby", {}).m_Result, "0") << "paid once";
}

TEST(ServerWarStore, DamagedWarsStartAfreshAndAreKeptAside) {
    TestServer server;
    server.Send("getazittableinfo", {{"UserIndex", server.m_UserID}, {"ServerIndex", 0}}, kFiveWinAddress);
    server.m_Backend.reset();
    const std::string file = (server.m_Folder.Path() / "store" / "accounts.sqlite").string();
    SQLite::Database(file, SQLite::OPEN_READWRITE)
        .exec("UPDATE shared SET document = '{\"Board\": 5' WHERE name = 'wars'");

    server.Restart();
    server.Login();
    const ReplyPacket board =
        server.Send("getazittableinfo", {{"UserIndex", server.m_UserID}, {"ServerIndex", 0}}, kFiveWinAddress);
    EXPECT_TRUE(board.IsOk());
    server.m_Backend.reset();
    SQLite::Database store(file, SQLite::OPEN_READONLY);
    EXPECT_EQ(store.execAndGet("SELECT document FROM shared WHERE name = 'wars damaged'").getString(), "{\"Board\": 5");
}

}  // namespace
}  // namespace crownlane::server
