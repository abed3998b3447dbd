#pragma once

#include <functional>
#include <initializer_list>
#include <optional>

#include "protocol/RequestPacket.h"
#include "server/core/Backend.h"
#include "tests/support/TestScene.h"

namespace crownlane::server {

/// A server in a folder of its own with one player signed in, whose commands are called without HTTP.
class TestServer {
public:
    enum Player { kNewcomer, kVeteran };

    struct Key {
        template <class Value>
        Key(std::string name, const Value& value) : m_Name(std::move(name)), m_Value(WireText(value)) {}

        std::string m_Name;
        std::string m_Value;
    };
    using Keys = std::initializer_list<Key>;

    explicit TestServer(Player player = kNewcomer, Commands commands = AllCommands());

    /// Signs in on that world; later commands are that player's.
    LoginReply Login(const std::string& signInID = "tester", int world = 0);
    /// `server.Send("changenickname", {{"NickName", "Ada"}})`, to the world that the player signed in on unless told
    /// otherwise.
    ReplyPacket Send(const std::string& command, Keys keys = {}, std::optional<int> address = {});
    /// Runs `steps` as another player, who signs in for them on the world of this one; then this one goes on.
    void As(const std::string& signInID, const std::function<void()>& steps);
    /// `Send` as another player, as `As` runs it.
    ReplyPacket SendAs(const std::string& signInID, const std::string& command, Keys keys = {},
                       std::optional<int> address = {});
    /// Whether the command gets that result and leaves the account as it was, but for the achievement tally.
    bool Refuses(const std::string& command, Keys keys = {}, const std::string& result = kResultFailed);
    /// Whether the command is answered as done and leaves the account as it was, as a report that counts for nothing.
    /// What time brings to the account meanwhile is kept, so a command at this moment should settle it first.
    bool TakesNothing(const std::string& command, Keys keys = {}) { return Refuses(command, keys, kResultOk); }

    /// A copy of the player's account as it is now.
    Account Me();
    /// Sets the player's account up for a test.
    void Arrange(const std::function<void(Call&)>& change) { m_Backend->Act(m_UserID, change); }
    /// Forgets all that is not on disk.
    void Restart();
    const GameTableManager& Tables() const { return m_Backend->Tables(); }

    TempFolder m_Folder;
    SimulatedClock m_Clock;
    Commands m_Commands;
    std::optional<Backend> m_Backend;
    int m_UserID = 0;
    int m_LoginKey = -1;
    int m_World = 0;
};

}  // namespace crownlane::server
