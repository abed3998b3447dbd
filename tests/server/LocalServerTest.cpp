#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <thread>

#include "base/Files.h"
#include "protocol/Cipher.h"
#include "server/LocalServer.h"
#include "tests/support/ServerProcess.h"
#include "tests/support/TestServer.h"

namespace crownlane::server {
namespace {

/// The least that speaks the protocol to the first world.
class Client {
public:
    explicit Client(const Settings& settings)
        : m_Key{settings.m_GameKey, settings.m_Vector},
          m_Http(settings.m_GameServers[0].substr(0, settings.m_GameServers[0].rfind('/'))) {}

    httplib::Result Post(const std::string& data) { return m_Http.Post("/world1", httplib::Params{{"data", data}}); }

    std::optional<ReplyPacket> Send(const char* command, const char* key, const std::string& value) {
        RequestPacket request;
        request.Add("select", command).Add(key, value);
        request.Add("UserIDLoginKey", m_Login.m_UserID).Add("LoginKey", m_Login.m_LoginKey);
        const httplib::Result response = Post(*Encipher(request.ToJson(), m_Key));
        const auto text = response ? Decipher(response->body, m_Key) : std::nullopt;
        return text ? ReplyPacket::Parse(*text) : std::nullopt;
    }

    const LoginReply& Login() { return m_Login = LoginReply::Read(Send("login", "GoogleID", "tester").value().Row()); }

    CipherKey m_Key;

private:
    httplib::Client m_Http;
    LoginReply m_Login;
};

TEST(LocalServer, RefusesBodiesThatItCannotReadAndKeepsItsKeyPrivate) {
    const TempFolder folder;
    const SimulatedClock clock;
    const LocalServer server({.m_DataFolder = folder.Path()}, clock);
    Settings settings;
    server.FillSettings(settings);
    Client client(settings);

    for (const std::string& data :
         {std::string("garbage"), *Encipher("not JSON", client.m_Key), *Encipher(R"({"select":1})", client.m_Key)}) {
        EXPECT_EQ(client.Post(data)->status, 400);
    }
    EXPECT_EQ(client.Post(std::string(100'000, 'A'))->status, 413);
    EXPECT_TRUE(client.Send("login", "GoogleID", std::string(20'000, 'x'))->IsOk());

    using enum std::filesystem::perms;
    for (const char* name : {"cipher.toml", "store"}) {
        EXPECT_EQ(std::filesystem::status(folder.Path() / name).permissions() & (group_all | others_all), none);
    }
    EXPECT_THROW(LocalServer({.m_DataFolder = folder.Path()}, clock), std::exception);
}

TEST(LocalServer, SaysWhatKeepsItFromStartingAndOverwritesNothing) {
    const TempFolder folder;
    const SimulatedClock clock;
    const auto complaint = [&](const std::string& name, int port = 0) -> std::string {
        try {
            const LocalServer server({.m_DataFolder = folder.Path() / name, .m_Port = port}, clock);
            return "";
        } catch (const std::exception& fault) {
            return fault.what();
        }
    };
    const LocalServer running({folder.Path() / "busy"}, clock);
    EXPECT_TRUE(complaint("busy").starts_with("Another game or server is using"));
    EXPECT_TRUE(complaint("other", running.Port()).starts_with("Cannot listen on"));
    for (const char* name : {"store/accounts.sqlite", "cipher.toml"}) {
        const std::filesystem::path file = folder.Path() / "other" / name;
        ASSERT_TRUE(ReplaceFile(file, "damaged"));
        EXPECT_NE(complaint("other").find(file.string()), std::string::npos) << name;
        EXPECT_EQ(ReadFile(file), "damaged");
        std::filesystem::remove(file);
    }
}

TEST(LocalServer, KilledAmidCommandsItKeepsAllThatItAnsweredAndNoHalves) {
    constexpr int kRubies = 1'000'000'000;
    TestServer setup;
    setup.Arrange([](Call& call) {
        call.account.Grant(Currency::Ruby, kRubies - call.account.Rubies());
        call.account.m_NickName = "0";
        // No login reward may fall into the test.
        call.account.m_Today.m_Day = std::numeric_limits<int>::max();
    });
    setup.m_Backend.reset();

    // Rename number n makes the name "n", so the name tells how much must have been paid.
    std::atomic<int> answered = 0;
    for (int round = 0; round < 6; ++round) {
        ServerProcess server(setup.m_Folder.Path());
        Client client(server.ClientSettings());
        const LoginReply login = client.Login();
        const int stored = std::stoi(login.m_NickName);
        ASSERT_TRUE(stored == answered || stored == answered + 1) << stored << " stored, " << answered << " answered";
        ASSERT_EQ(login.m_Rubies, kRubies - 1000 * stored);

        answered = stored;
        std::atomic<bool> streaming = true;
        const std::jthread stream([&] {
            while (client.Send("changenickname", "NickName", std::to_string(answered + 1))
                       .value_or(ReplyPacket())
                       .IsOk()) {
                ++answered;
            }
            streaming = false;
        });
        while (streaming && answered < stored + 10) std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::microseconds(700 * round));
        EXPECT_TRUE(streaming);
        server.Kill();
    }
}

}  // namespace
}  // namespace crownlane::server
