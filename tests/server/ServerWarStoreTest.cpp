/*
 * Checks that a siege registration and its ruby fee outlive a killed server, and that an
 * unreadable war document does not stop the next start. Both tests prepare a store folder through
 * TestServer and then release its backend, so that the folder can be opened by another process or
 * directly through SQLite. The first test runs three server processes in turn on one folder, with
 * the store as the only link between them. The second edits the stored document by hand and
 * restarts the server on it.
 */
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <limits>
#include <thread>

#include "server/modes/SiegeClock.h"
#include "tests/support/ServerProcess.h"
#include "tests/support/TestServer.h"
#include "tests/support/WireClient.h"

namespace crownlane::server {
namespace {

/// A week of registration and a minute of battle, so that a test run all but never meets the battle.
const SiegeSchedule kLongRegistration{.m_RegisterSeconds = 7 * 24 * 3600, .m_BattleSeconds = 60};

/// The first world's player over HTTP: his board on the 5-win address, and his fee on the game address.
struct Player {
    explicit Player(const Settings& settings) : m_Client(settings) {}

    // Has to run before Board and Register, which send the user id kept here.
    const LoginReply& Login() { return m_Login = m_Client.Login(); }
    // A send without a reply becomes a default packet, so the caller can go on to read it like any
    // other.
    ReplyPacket Board() {
        return m_Client.Send("getazittableinfo", {{"UserIndex", m_Login.m_UserID}, {"ServerIndex", "0"}}, "/five-win")
            .value_or(ReplyPacket());
    }
    ReplyPacket Register(int cell) {
        return m_Client
            .Send("regazitattack",
                  {{"AttackAzitIndex", std::to_string(cell)},
                   {"UserIndex", m_Login.m_UserID},
                   {"ServerIndex", "0"},
                   {"UserNickName", "x"}},
                  "/five-win")
            .value_or(ReplyPacket());
    }
    ReplyPacket Fee() { return m_Client.Send("comsumeserver5winbattleregruby", {}).value_or(ReplyPacket()); }

    Client m_Client;
    LoginReply m_Login;
};

TEST(ServerWarStore, KilledBetweenARegistrationAndItsFeeTheRegistrationAndTheRubiesAgree) {
    constexpr int kRubies = 500;
    TestServer setup;
    setup.Arrange([](Call& call) {
        // Granting the difference lands on exactly 500: an account that holds 120 is given 380.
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
        ReplyRow board = player.Board().Row();
        // A 1 here means the battle is on. The wait is 61 seconds, one more than the battle lasts,
        // and the board is read again because its earlier fields are out of date by then.
        if (board.Int(0) == 1) {
            std::this_thread::sleep_for(std::chrono::seconds(kLongRegistration.m_BattleSeconds + 1));
            board = player.Board().Row();
        }
        battle = board.Int(1);
        ASSERT_TRUE(player.Register(7).IsOk());
        // The kill follows the reply at once and no fee has been sent, so whatever the next
        // process knows of cell 7 was stored by the registration itself.
        server.Kill();
    }
    {
        ServerProcess server(setup.m_Folder.Path(), options);
        Player player(server.ClientSettings());
        EXPECT_EQ(player.Login().m_Rubies, kRubies) << "nothing is charged before the fee";
        const ReplyRow board = player.Board().Row();
        EXPECT_EQ(board.Int(5), battle);
        EXPECT_EQ(board.Int(6), 7) << "the registration stands";
        // 500 - 10 = 490. The fee names no cell or battle, so the server has to find the open
        // registration from its stored state.
        EXPECT_EQ(player.Fee().Row().Int(1), kRubies - 10);
        server.Kill();
    }
    ServerProcess server(setup.m_Folder.Path(), options);
    Player player(server.ClientSettings());
    EXPECT_EQ(player.Login().m_Rubies, kRubies - 10);
    EXPECT_EQ(player.Fee().m_Result, "0") << "paid once";
}

TEST(ServerWarStore, DamagedWarsStartAfreshAndAreKeptAside) {
    TestServer server;
    // Asking for the board first matters: an UPDATE that matches no row succeeds silently, and the
    // test would then damage nothing.
    server.Send("getazittableinfo", {{"UserIndex", server.m_UserID}, {"ServerIndex", 0}}, kFiveWinAddress);
    server.m_Backend.reset();
    const std::string file = (server.m_Folder.Path() / "store" / "accounts.sqlite").string();
    // The JSON lacks its closing brace, so it cannot be parsed. The temporary connection closes at
    // the end of the statement, before the server restarts.
    SQLite::Database(file, SQLite::OPEN_READWRITE)
        .exec("UPDATE shared SET document = '{\"Board\": 5' WHERE name = 'wars'");

    server.Restart();
    server.Login();
    const ReplyPacket board =
        server.Send("getazittableinfo", {{"UserIndex", server.m_UserID}, {"ServerIndex", 0}}, kFiveWinAddress);
    EXPECT_TRUE(board.IsOk());
    server.m_Backend.reset();
    SQLite::Database store(file, SQLite::OPEN_READONLY);
    // The damaged text must be kept byte for byte under the second name.
    EXPECT_EQ(store.execAndGet("SELECT document FROM shared WHERE name = 'wars damaged'").getString(), "{\"Board\": 5");
}

}  // namespace
}  // namespace crownlane::server
