/*
 * Runs the real server over loopback, in this process or as a child process, and tests how it
 * starts, how it treats bad or slow connections, and what survives a kill. The in-process tests
 * talk to it through a client built from the server's own settings, while raw sockets play the
 * clients that stall. The kill test prepares an account in a folder, then starts a new server
 * process on that folder each round and compares the stored account with the answers received.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "base/Files.h"
#include "protocol/Cipher.h"
#include "server/LocalServer.h"
#include "tests/support/ServerProcess.h"
#include "tests/support/TestServer.h"
#include "tests/support/WireClient.h"

namespace crownlane::server {
namespace {

Settings SettingsOf(const LocalServer& server) {
    Settings settings;
    server.FillSettings(settings);
    return settings;
}

/// A server in a folder of its own, and a client of it.
struct Running {
    // Members are built in the order of their declaration below, which this needs: the server
    // takes the folder's path and the clock, and the client takes the settings of a server that
    // already exists.
    Running() : m_Server({.m_DataFolder = m_Folder.Path()}, m_Clock), m_Client(SettingsOf(m_Server)) {}

    TempFolder m_Folder;
    SimulatedClock m_Clock;
    LocalServer m_Server;
    Client m_Client;
};

TEST(LocalServer, RefusesBodiesThatItCannotReadAndKeepsItsKeyPrivate) {
    Running running;
    Client& client = running.m_Client;

    // Each body fails at a later step: the first is no cipher text, the second deciphers to
    // something other than JSON, and the third is valid JSON but no usable request.
    for (const std::string& data :
         {std::string("garbage"), *Encipher("not JSON", client.m_Key), *Encipher(R"({"select":1})", client.m_Key)}) {
        EXPECT_EQ(client.Post(data)->status, 400);
    }
    // The size limit lies between these two requests: 100,000 characters get 413, while a login
    // with a 20,000 character ID is still answered.
    EXPECT_EQ(client.Post(std::string(100'000, 'A'))->status, 413);
    EXPECT_TRUE(client.Send("login", "GoogleID", std::string(20'000, 'x'))->IsOk());

    using enum std::filesystem::perms;
    for (const char* name : {"cipher.toml", "store"}) {
        // The mask keeps only the group and other bits, so the check passes when nobody but the
        // owner has access.
        EXPECT_EQ(std::filesystem::status(running.m_Folder.Path() / name).permissions() & (group_all | others_all),
                  none);
    }
    // The first server is still running on this folder, so a second one there must throw instead
    // of sharing its data.
    EXPECT_THROW(LocalServer({.m_DataFolder = running.m_Folder.Path()}, running.m_Clock), std::exception);
}

/// A loopback connection that the test holds open without finishing a request.
class Stall {
public:
    explicit Stall(int port) : m_Socket(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(connect(m_Socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        // The time is taken after the connection is made, and every later patience is counted from
        // it, not from the moment of the check.
        m_Opened = std::chrono::steady_clock::now();
    }
    ~Stall() { close(m_Socket); }
    Stall(const Stall&) = delete;

    /// The next byte of a request that never ends.
    void Trickle() {
        // The header promises 100 body bytes. With its 46 bytes of headers the request is 146
        // bytes long, so at two bytes a second it would take about 73 seconds, far beyond the
        // patience of the test.
        static constexpr std::string_view kRequest = "POST /world1 HTTP/1.1\r\nContent-Length: 100\r\n\r\ndata=";
        const char byte = m_Sent < kRequest.size() ? kRequest[m_Sent] : 'A';
        // Without MSG_NOSIGNAL, sending on a connection that the server has closed would raise
        // SIGPIPE and end the whole test program. A failed send just leaves the position where it
        // was.
        if (send(m_Socket, &byte, 1, MSG_NOSIGNAL) == 1) ++m_Sent;
    }

    /// Whether the server ends the connection, with or without an answer, within that time of its opening.
    bool IsClosedWithin(std::chrono::milliseconds patience) const {
        using namespace std::chrono;
        const auto moment = m_Opened + patience;
        pollfd watched{.fd = m_Socket, .events = POLLIN, .revents = 0};
        char bytes[256];
        for (auto now = steady_clock::now(); now < moment; now = steady_clock::now()) {
            // Rounding up keeps a remainder below one millisecond from becoming a timeout of 0,
            // which would make the loop spin.
            const auto left = ceil<milliseconds>(moment - now).count();
            // Received bytes are an answer, not an end, so the loop reads on. Zero means the
            // server closed the connection and a negative result that it broke off; both count as
            // closed.
            if (poll(&watched, 1, static_cast<int>(left)) == 1 && recv(m_Socket, bytes, sizeof bytes, 0) <= 0) {
                return true;
            }
        }
        return false;
    }

private:
    int m_Socket;
    std::chrono::steady_clock::time_point m_Opened;
    size_t m_Sent = 0;
};

TEST(LocalServer, StalledConnectionsAreClosedSoonAndDelayNobodyElse) {
    using namespace std::chrono;
    Running running;
    Client& client = running.m_Client;
    const int port = running.m_Server.Port();
    client.Login();
    // Times a login and an inventory request together. A missing reply becomes an empty packet, so
    // it fails the check instead of being dereferenced.
    const auto timed = [&client] {
        const auto start = steady_clock::now();
        EXPECT_TRUE(client.Send("getcharinven", "UserID", client.Login().m_UserID).value_or(ReplyPacket()).IsOk());
        return steady_clock::now() - start;
    };

    std::vector<std::unique_ptr<Stall>> idle;
    // Both vectors must be declared before the thread: it is then destroyed, and so joined, before
    // the connections it writes to, even if the test leaves early.
    std::vector<std::unique_ptr<Stall>> trickling;
    for (int i = 0; i < 16; ++i) idle.push_back(std::make_unique<Stall>(port));
    for (int i = 0; i < 4; ++i) trickling.push_back(std::make_unique<Stall>(port));
    // A byte every half second would keep a connection that only limits the wait for each byte.
    std::jthread trickler([&trickling](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            for (auto& stall : trickling) stall->Trickle();
            std::this_thread::sleep_for(milliseconds(500));
        }
    });
    // Measured while all twenty stalled connections have just been opened, so a server that let
    // them occupy its workers would be late here.
    EXPECT_LT(timed(), seconds(1));

    for (const auto* stalls : {&idle, &trickling}) {
        // The waits do not add up, because each patience runs from the connection's own opening.
        for (const auto& stall : *stalls) EXPECT_TRUE(stall->IsClosedWithin(milliseconds(3000)));
    }
    trickler.request_stop();
    trickler.join();
    for (int round = 0; round < 10; ++round) EXPECT_LT(timed(), milliseconds(500));
}

TEST(LocalServer, SaysWhatKeepsItFromStartingAndOverwritesNothing) {
    const TempFolder folder;
    const SimulatedClock clock;
    // Tries to start a server and returns its error text, or an empty string if it started. The
    // server is destroyed again before the return, so a later try can use the same folder.
    const auto complaint = [&](const std::string& name, int port = 0) -> std::string {
        try {
            const LocalServer server({.m_DataFolder = folder.Path() / name, .m_Port = port}, clock);
            return "";
        } catch (const std::exception& fault) {
            return fault.what();
        }
    };
    // Stays alive to the end of the test, holding both its folder and its port for the two checks
    // below.
    const LocalServer running({folder.Path() / "busy"}, clock);
    EXPECT_TRUE(complaint("busy").starts_with("Another game or server is using"));
    EXPECT_TRUE(complaint("other", running.Port()).starts_with("Cannot listen on"));
    for (const char* name : {"store/accounts.sqlite", "cipher.toml"}) {
        const std::filesystem::path file = folder.Path() / "other" / name;
        ASSERT_TRUE(ReplaceFile(file, "damaged"));
        EXPECT_NE(complaint("other").find(file.string()), std::string::npos) << name;
        EXPECT_EQ(ReadFile(file), "damaged");
        // Removed so that the next round has only one damaged file, and its message must name that
        // one.
        std::filesystem::remove(file);
    }
}

TEST(LocalServer, KilledAmidCommandsItKeepsAllThatItAnsweredAndNoHalves) {
    constexpr int kRubies = 1'000'000'000;
    TestServer setup;
    setup.Arrange([](Call& call) {
        // Granting the difference sets the balance to exactly `kRubies`, whatever the new account
        // began with.
        call.account.Grant(Currency::Ruby, kRubies - call.account.Rubies());
        call.account.m_NickName = "0";
        // No login reward may fall into the test.
        call.account.m_Today.m_Day = std::numeric_limits<int>::max();
    });
    // The server in this process must let go of the folder first, since a second server on a
    // folder in use does not start.
    setup.m_Backend.reset();

    // Rename number n makes the name "n", so the name tells how much must have been paid.
    std::atomic<int> answered = 0;
    for (int round = 0; round < 6; ++round) {
        ServerProcess server(setup.m_Folder.Path());
        Client client(server.ClientSettings());
        const LoginReply login = client.Login();
        const int stored = std::stoi(login.m_NickName);
        // A kill can fall after a rename is stored but before its answer arrives, so the store may
        // be one ahead. It may never be behind, as that would lose an answered command.
        ASSERT_TRUE(stored == answered || stored == answered + 1) << stored << " stored, " << answered << " answered";
        // Each rename costs 1000 rubies, so name "12" must go with 999,988,000. Any other sum
        // would mean that only the name or only the payment was stored.
        ASSERT_EQ(login.m_Rubies, kRubies - 1000 * stored);

        // Takes over a rename that was stored but not answered, so that the next name sent is
        // again one above the stored one.
        answered = stored;
        std::atomic<bool> streaming = true;
        // Declared after the client and the flag it uses, so it is joined before they go. The kill
        // ends its loop, because the next request gets no good reply.
        const std::jthread stream([&] {
            while (client.Send("changenickname", "NickName", std::to_string(answered + 1))
                       .value_or(ReplyPacket())
                       .IsOk()) {
                ++answered;
            }
            streaming = false;
        });
        while (streaming && answered < stored + 10) std::this_thread::yield();
        // The delay grows from 0 to 3500 microseconds over the rounds, so that the kills fall at
        // different points of a command.
        std::this_thread::sleep_for(std::chrono::microseconds(700 * round));
        // Still streaming means that no rename failed before the kill, so the kill alone ends the
        // stream.
        EXPECT_TRUE(streaming);
        server.Kill();
    }
}

TEST(LocalServer, RefusesScheduleSettingsThatAreNotPositive) {
    const std::vector<std::vector<std::string>> refused{{"--chair-earning", "0"},
                                                        {"--chair-earning", "-300"},
                                                        {"--chair-earning", "soon"},
                                                        {"--world-boss-cycle", "0"},
                                                        {"--world-boss-battle", "-1"}};
    TempFolder folder;
    for (const std::vector<std::string>& arguments : refused) {
        EXPECT_THROW(ServerProcess(folder.Path(), arguments), std::runtime_error)
            << arguments[0] << " " << arguments[1];
    }
    // The same folder with a positive value starts and answers a login, so the refusals above come
    // from the values and not from the folder.
    ServerProcess server(folder.Path(), {"--chair-earning", "5"});
    EXPECT_FALSE(Client(server.ClientSettings()).Login().m_UserID.empty());
}

}  // namespace
}  // namespace crownlane::server
