/*
 * Runs the local server as a program of its own. `Serve` reads the command line into the server's
 * options, blocks the ending signals, builds the server, writes the settings file that clients
 * need and then sleeps until a signal comes. The order matters: the options must be complete
 * before the server is built from them, and the settings text comes from the built server. `main`
 * turns an exception from any of these steps into one error line and a failing exit code.
 */
#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>

#include "base/Clock.h"
#include "base/Files.h"
#include "base/Random.h"
#include "server/LocalServer.h"

namespace crownlane {
namespace {

/// Serves until interrupted, and returns the exit code.
int Serve(int argc, char** argv) {
    // Both values are set before the options are bound to them, so the command line can replace
    // them and the help text can show the port.
    server::LocalServerOptions options{.m_Seed = FreshSeed(), .m_Port = 7450};
    CLI::App app("Runs Crownlane's local server alone, for several clients.");
    app.add_option("--data-dir", options.m_DataFolder, "Where the accounts and the key are kept")->required();
    app.add_option("--host", options.m_Host, "The address to listen on")->capture_default_str();
    app.add_option("--port", options.m_Port, "0 takes any free port")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    app.add_option("--seed", options.m_Seed, "Makes drops and summons repeatable");
    app.add_option("--event-code", options.m_EventCode, "Nine lower-case letters")->capture_default_str();
    app.add_option("--siege-registration", options.m_Sieges.m_RegisterSeconds,
                   "Seconds of each siege registration period")
        ->check(CLI::Range(60, 7 * 24 * 3600))
        ->capture_default_str();
    app.add_option("--siege-battle", options.m_Sieges.m_BattleSeconds, "Seconds of each siege battle")
        ->check(CLI::Range(60, 7 * 24 * 3600))
        ->capture_default_str();
    app.add_option("--world-boss-cycle", options.m_WorldBoss.m_CycleSeconds,
                   "Seconds from one world boss period to the next")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--world-boss-battle", options.m_WorldBoss.m_BattleSeconds, "Seconds that a world boss period lasts")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--chair-earning", options.m_Chairs.m_EarningSeconds,
                   "Seconds of holding a PvP chair that earn its rubies")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    std::vector<std::string> veterans;
    app.add_option("--veteran", veterans, "A device id whose account, once made, starts rich and late in the game")
        ->type_name("ID");
    // On a parse error, and when help is asked for, this macro returns from Serve, so no server is
    // built and no file written.
    CLI11_PARSE(app, argc, argv);

    // Blocked before any thread starts, so that only the wait below takes them.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    // Declared before the server, so that it is destroyed after it.
    const SystemClock clock;
    server::LocalServer server(options, clock);
    for (const std::string& id : veterans) server.MakeVeteran(id);
    const std::filesystem::path settings = options.m_DataFolder / "client-settings.toml";
    if (!ReplaceFile(settings, server.SettingsText(), FileAccess::OwnerOnly)) {
        throw std::runtime_error("Cannot write " + settings.string());
    }
    // The port is asked of the server, since the option may have been 0. `endl` flushes the line
    // before the long wait.
    std::cout << "Listening on port " << server.Port() << ". Clients' settings: " << settings.string() << std::endl;
    int ending = 0;
    // Taking the signal here, instead of letting it kill the process, lets Serve return and so run
    // the server's destructor.
    sigwait(&endings, &ending);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace crownlane

int main(int argc, char** argv) {
    try {
        return crownlane::Serve(argc, argv);
    } catch (const std::exception& fault) {
        std::cerr << "crownlane-server: " << fault.what() << '\n';
        return EXIT_FAILURE;
    }
}
