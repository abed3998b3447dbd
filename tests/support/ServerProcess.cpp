/*
 * Starts the server as a child process and takes the settings file it writes as the sign that it
 * is ready. A process id of 0 means that there is nothing to end.
 */
#include "tests/support/ServerProcess.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>
#include <utility>

#include "base/Files.h"

namespace crownlane {

ServerProcess::ServerProcess(const std::filesystem::path& dataFolder, const std::vector<std::string>& arguments) {
    const std::filesystem::path settings = dataFolder / "client-settings.toml";
    // A file left by an earlier server would end the wait below at once, with that server's
    // settings.
    std::filesystem::remove(settings);

    const std::filesystem::path program = ContentFolder().parent_path() / "crownlane-server";
    std::vector<const char*> line{program.c_str(), "--port", "0", "--data-dir", dataFolder.c_str()};
    for (const std::string& argument : arguments) line.push_back(argument.c_str());
    line.push_back(nullptr);
    if (posix_spawn(&m_Process, program.c_str(), nullptr, nullptr, const_cast<char**>(line.data()), environ) != 0) {
        throw std::runtime_error("Cannot start " + program.string());
    }
    while (!std::filesystem::exists(settings)) {
        // With WNOHANG the call gives 0 while the child runs.
        if (waitpid(m_Process, nullptr, WNOHANG) != 0) throw std::runtime_error("The server ended before it listened");
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    m_Settings = Settings::Load(settings);
}

void ServerProcess::Kill() {
    if (m_Process == 0) return;
    kill(m_Process, SIGKILL);
    // The id is cleared as the child is reaped, so the destructor can call Kill again.
    waitpid(std::exchange(m_Process, 0), nullptr, 0);
}

}  // namespace crownlane
