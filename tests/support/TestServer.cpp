/*
 * Plays a client against a backend in the same process, with no network between them. Login keeps
 * the user id, the login key and the world, and Send puts the first two into each request and uses
 * the world as the default address.
 */
#include "tests/support/TestServer.h"

namespace crownlane::server {

TestServer::TestServer(Player player, Commands commands) : m_Commands(std::move(commands)) {
    // The backend must exist before an account can be made a veteran in it, and the login follows
    // so that it meets the finished account.
    Restart();
    if (player == kVeteran) m_Backend->MakeVeteran("tester");
    Login();
}

LoginReply TestServer::Login(const std::string& signInID, int world) {
    // The world is passed on as the address because m_World still holds the earlier one here.
    const LoginReply reply = LoginReply::Read(Send("login", {{"GoogleID", signInID}}, world).Row());
    m_World = world;
    m_UserID = std::stoi(reply.m_UserID);
    m_LoginKey = reply.m_LoginKey;
    return reply;
}

ReplyPacket TestServer::Send(const std::string& command, Keys keys, std::optional<int> address) {
    RequestPacket request;
    request.Add(RequestKey::kCommand, command).Add(RequestKey::kUserID, m_UserID);
    for (const Key& key : keys) request.Add(key.m_Name, key.m_Value);
    request.Add(RequestKey::kLoginUserID, m_UserID).Add(RequestKey::kLoginKey, m_LoginKey);
    return m_Backend->Answer(address.value_or(m_World), request);
}

void TestServer::As(const std::string& signInID, const std::function<void()>& steps) {
    const int userID = m_UserID;
    const int loginKey = m_LoginKey;
    const int world = m_World;
    Login(signInID, world);
    steps();
    // The first account gets its values back without a new login, so it goes on with the key it
    // had.
    m_UserID = userID;
    m_LoginKey = loginKey;
    m_World = world;
}

ReplyPacket TestServer::SendAs(const std::string& signInID, const std::string& command, Keys keys,
                               std::optional<int> address) {
    ReplyPacket reply;
    As(signInID, [&] { reply = Send(command, keys, address); });
    return reply;
}

// True only if the reply names the command, carries the expected result and leaves the account
// otherwise unchanged.
bool TestServer::Refuses(const std::string& command, Keys keys, const std::string& result) {
    const Account before = Me();
    const ReplyPacket reply = Send(command, keys);
    // The achievement tally counts a command as it arrives, also one that is refused.
    Account after = Me();
    after.m_Rewards.m_AchievementTally = before.m_Rewards.m_AchievementTally;
    return reply.m_Command == command && reply.m_Result == result && after == before;
}

Account TestServer::Me() {
    Account copy;
    Arrange([&copy](Call& call) { copy = call.account; });
    return copy;
}

// The old backend is destroyed before the new one opens the same folder, so a test sees what was
// stored there. The commands are not moved away, as the next restart needs them again.
void TestServer::Restart() { m_Backend.emplace(m_Folder.Path(), m_Clock, 1, m_Commands); }

}  // namespace crownlane::server
