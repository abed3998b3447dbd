#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/Settings.h"

namespace crownlane {

/// `crownlane-server` as a process of its own, on a free loopback port.
class ServerProcess {
public:
    /// Returns once it listens. `options` go to the server as they stand.
    explicit ServerProcess(const std::filesystem::path& dataFolder, const std::vector<std::string>& options = {});
    ~ServerProcess() { Kill(); }
    ServerProcess(const ServerProcess&) = delete;

    /// With SIGKILL.
    void Kill();
    /// Read from the file that the server wrote for its clients.
    const Settings& ClientSettings() const { return m_Settings; }

private:
    pid_t m_Process = 0;
    Settings m_Settings;
};

}  // namespace crownlane
