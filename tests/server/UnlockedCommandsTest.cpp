#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include "base/Numbers.h"
#include "tests/support/TestServer.h"

namespace crownlane::server {
namespace {

using namespace std::chrono_literals;

// While a command holds the world, what needs no account is still answered at once: the server's time for a caller
// whose key holds, an unknown command and one whose caller cannot be anyone's. A key that does not hold waits its turn
// and is refused.
TEST(UnlockedCommandsTest, TheTimeAndMalformedRequestsNeedNoLock) {
    TestServer server;
    const int id = server.m_UserID;
    const int key = server.m_LoginKey;
    const auto ask = [&server](const std::string& command, int userID, int loginKey) {
        RequestPacket request;
        request.Add(RequestKey::kCommand, command).Add(RequestKey::kLoginUserID, userID);
        request.Add(RequestKey::kLoginKey, loginKey);
        return std::async(std::launch::async, [&server, request] { return server.m_Backend->Answer(0, request); });
    };
    std::future<ReplyPacket> time, unknown, nobody, wrongKey;
    server.Arrange([&](Call&) {
        time = ask("getservertime", id, key);
        unknown = ask("nosuchcommand", id, key);
        nobody = ask("getclanlist", 7, key);
        wrongKey = ask("getservertime", id, key + 1);
        for (auto* answered : {&time, &unknown, &nobody}) EXPECT_EQ(answered->wait_for(5s), std::future_status::ready);
        EXPECT_EQ(wrongKey.wait_for(50ms), std::future_status::timeout) << "it waits for the lock";
    });
    EXPECT_EQ(time.get().Row().Long(1), ToLong(server.m_Clock.Now()));
    EXPECT_EQ(unknown.get().m_Command, "error");
    EXPECT_EQ(nobody.get().m_Command, "keyerror");
    EXPECT_EQ(wrongKey.get().m_Command, "keyerror");

    // A new login's key holds at once, and the old one no longer does.
    server.Login();
    EXPECT_TRUE(server.Send("getservertime").IsOk());
    EXPECT_EQ(ask("getservertime", id, key).get().m_Command, "keyerror");
}

}  // namespace
}  // namespace crownlane::server
