#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "base/Settings.h"
#include "server/core/Schedules.h"

namespace crownlane {
class Clock;
}  // namespace crownlane

namespace crownlane::server {

class Backend;

struct LocalServerOptions {
    /// Holds the accounts and the cipher's key; made when it is missing.
    std::filesystem::path m_DataFolder;
    std::uint64_t m_Seed = 0;
    std::string m_Host = "127.0.0.1";
    /// 0 takes any free port.
    int m_Port = 0;
    /// What players type for the event's rubies. Their clients need the same.
    std::string m_EventCode = kDefaultEventCode;
    WorldBossSchedule m_WorldBoss;
    SiegeSchedule m_Sieges;
    ChairSchedule m_Chairs;
};

/// The six game worlds and the two battle servers behind one HTTP port, on threads of its own.
class LocalServer {
public:
    /// Listens from now until it is destroyed. Throws `std::exception` when the folder or the port cannot be had.
    LocalServer(const LocalServerOptions& options, const Clock& clock);
    ~LocalServer();

    int Port() const;
    /// Puts in its addresses, its key and its vector.
    void FillSettings(Settings& settings) const;
    /// The same as the text of a settings file, which holds the key.
    std::string SettingsText() const;

    /// An account that this id goes on to make starts rich and late in the game.
    void MakeVeteran(std::string_view signInID);
    Backend& GetBackend();

private:
    struct State;

    std::unique_ptr<State> m_State;
};

}  // namespace crownlane::server
