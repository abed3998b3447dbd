#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <shared_mutex>

#include "base/Settings.h"
#include "server/core/Commands.h"
#include "server/core/Store.h"
#include "server/core/Turns.h"
#include "server/core/Wars.h"

namespace crownlane {
class Clock;
}

namespace crownlane::server {

/// The eight addresses: the game worlds from 0, and then these.
inline constexpr int kWorldCount = Settings::kServerCount;
inline constexpr int kBattleAddress = kWorldCount;
inline constexpr int kFiveWinAddress = kWorldCount + 1;
inline constexpr int kAddressCount = kWorldCount + 2;

/// The server without its HTTP and its cipher: it checks who asks, and runs each command as one transaction.
/// It may be called from any thread.
class Backend : private Realm {
public:
    Backend(const std::filesystem::path& dataFolder, const Clock& clock, std::uint64_t seed,
            Commands commands = AllCommands());

    ReplyPacket Answer(int address, const RequestPacket& request);

    /// An account that this id goes on to make starts rich and late in the game.
    void MakeVeteran(std::string_view signInID);
    /// Runs `change` as a command of that player, for tests that set up or look at an account.
    void Act(int userID, const std::function<void(Call&)>& change);

    const GameTableManager& Tables() const { return m_Tables; }

private:
    const World& WorldAt(int index) override;
    const Wars& SharedWars() override { return m_WarEdits ? *m_WarEdits : m_Wars; }
    Wars& EditWars() override;
    Account& Admit(int world) override;

    /// The command itself, in its turn.
    ReplyPacket AnswerLocked(int address, const RequestPacket& request, const std::string& name,
                             const std::function<Reply(Call&)>& run);
    /// After a save has failed, forgets what is not on disk.
    void Recover();
    /// Loads it at first use, and seeds it when it is empty.
    World& OpenWorld(int index);
    /// The user id that the request claims, if it could be the caller's on that address; called outside the turns.
    static std::optional<int> Claimed(int address, const RequestPacket& request);
    const Account* Authenticate(int address, const RequestPacket& request);
    /// Whether the request's login key is the one last seen for the claimed player; called outside the turns.
    bool KeyHolds(int userID, const RequestPacket& request) const;
    void RememberKey(const Account& account);
    Reply Run(World& world, const Account* caller, const RequestPacket& request,
              const std::function<Reply(Call&)>& command);
    Account& SignIn(World& world, const RequestPacket& request);
    Call MakeCall(World& world, Account& account, const RequestPacket& request);

    const Clock& m_Clock;
    Random m_Random;
    GameTableManager m_Tables;
    Store m_Store;
    Commands m_Commands;
    std::map<int, World> m_Worlds;
    std::set<std::string> m_Veterans;
    Wars m_Wars;
    /// The running command's changes to the wars, and its world.
    std::optional<Wars> m_WarEdits;
    World* m_Running = nullptr;
    /// The world that the running command admits a player to, if any.
    World* m_Admitting = nullptr;
    /// The login key of each player who has had a command, for the commands that need no lock.
    mutable std::shared_mutex m_KeysMutex;
    std::map<int, int> m_Keys;
    /// Every command that reads or changes the worlds runs in its turn, one at a time; last, so that it stops first.
    Turns m_Turns;
};

}  // namespace crownlane::server
