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
    /// Returns once it listens. The arguments come after those that choose the port and the folder.
    explicit ServerProcess(const std::filesystem::path& dataFolder, const std::vector<std::string>& arguments = {});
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
