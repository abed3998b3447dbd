/*
 * Starts the program: it reads the flags, then the settings, brings up the platform's services
 * and, unless the settings name servers, a local server, and runs the game in a window. `Play`
 * owns all of these as locals, so their order of declaration is also their order of teardown,
 * reversed. Faults travel as exceptions to `main`, which prints them.
 */
#include <CLI/CLI.hpp>

#include <future>
#include <iostream>

#include "app/Game.h"
#include "base/Clock.h"
#include "base/Random.h"
#include "base/Settings.h"
#include "engine/layout/LayoutLibrary.h"
#include "engine/ports/Ports.h"
#include "platform/CurlHttp.h"
#include "platform/LocalAds.h"
#include "platform/LocalGameServices.h"
#include "platform/draw/Typesetter.h"
#include "platform/sound/MixerAudio.h"
#include "platform/window/DesktopWindow.h"
#include "platform/window/WindowSize.h"
#include "server/LocalServer.h"

namespace crownlane {
namespace {

struct Flags {
    // Empty means that no file was named, and `ReadSettings` then looks in the data folder.
    std::filesystem::path m_SettingsFile;
    std::filesystem::path m_DataFolder = DesktopDevice::DefaultDataFolder();
    WindowOptions m_Window{.m_Title = "Crownlane"};
};

/// False when the flags asked only for a text, which has been printed. Throws for a bad one.
bool ReadFlags(int argc, char** argv, Flags& flags) {
    // `ParseWindowSize` gives nothing for a size it does not accept. The exception is no
    // `CLI::Success`, so it passes the handler below and ends in `main`.
    const auto takeSize = [&flags](const std::string& text) {
        flags.m_Window.m_Size = ParseWindowSize(text);
        if (flags.m_Window.m_Size) return;
        throw std::runtime_error(Format("--size must be from {0}x{1} to {2}x{3}", kSmallestWindow.x, kSmallestWindow.y,
                                        kLargestWindow.x, kLargestWindow.y));
    };
    CLI::App app("Crownlane, a hero-collecting game.", "crownlane");
    app.add_option("--config", flags.m_SettingsFile, "The settings; otherwise settings.toml in the data folder")
        ->type_name("FILE");
    app.add_option("--data-dir", flags.m_DataFolder, "Where the options and the local accounts are kept")
        ->type_name("DIR");
    app.add_option_function<std::string>("--size", takeSize, "The window's size, such as 1280x720")->type_name("WxH");
    app.add_flag("--fullscreen", flags.m_Window.m_FullScreen, "Starts on the full screen; Alt+Enter switches");
    app.set_version_flag("--version", "Crownlane " CROWNLANE_VERSION);
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        app.exit(request);
        return false;
    }
    return true;
}

// A file named by a flag is loaded without looking whether it exists. The usual one may be
// missing, and the defaults then apply; an error while looking counts as missing too.
Settings ReadSettings(const Flags& flags) {
    if (!flags.m_SettingsFile.empty()) return Settings::Load(flags.m_SettingsFile);
    const std::filesystem::path usual = flags.m_DataFolder / "settings.toml";
    std::error_code absent;
    return std::filesystem::exists(usual, absent) ? Settings::Load(usual) : Settings();
}

void Play(const Flags& flags) {
    // The layouts are made while the window opens and the local server starts.
    LayoutLibrary::Shared().ReadAhead();
    Settings settings = ReadSettings(flags);
    // The server's thread holds a reference to this clock, so it must be declared before
    // `starting`. If opening the window throws, the future's destructor waits for the thread, and
    // the clock is still there.
    SystemClock clock;
    Random random(FreshSeed());
    Typesetter typesetter;

    // The local server reads its tables and accounts while the window opens; it shares nothing with the window.
    std::future<std::unique_ptr<server::LocalServer>> starting;
    if (!settings.HasServers()) {
        const server::LocalServerOptions options{
            .m_DataFolder = std::filesystem::absolute(flags.m_DataFolder) / "server",
            .m_Seed = FreshSeed(),
            .m_EventCode = settings.m_EventCode};
        // `options` is captured by copy because it ends with this block while the thread runs on.
        starting = std::async(std::launch::async,
                              [options, &clock] { return std::make_unique<server::LocalServer>(options, clock); });
    }
    DesktopWindow window(flags.m_DataFolder, flags.m_Window, typesetter);
    // `get` waits for the server and rethrows here what its start threw. The future is valid only
    // when a local server was wanted.
    const std::unique_ptr<server::LocalServer> server = starting.valid() ? starting.get() : nullptr;
    // The game reads the settings when it is built, so the server's entries must be in them
    // before.
    if (server) server->FillSettings(settings);

    const std::unique_ptr<Audio> audio = OpenMixerAudio();
    CurlHttp http;
    LocalGameServices services(window.DataFolder());
    LocalAds ads(settings.m_AdsStandIn == "fail");
    // The game refers to the ports and settings above, so it comes last and is destroyed first.
    Game game({clock, random, typesetter, *audio, http, window, services, ads}, settings);
    // Transfers move on between frames, so a near server's reply is there for the next one.
    window.Run(game.GetScene(), [&http](std::chrono::milliseconds time) { http.Wait(time); });
}

}  // namespace
}  // namespace crownlane

int main(int argc, char** argv) {
    try {
        crownlane::Flags flags;
        if (crownlane::ReadFlags(argc, argv, flags)) crownlane::Play(flags);
    } catch (const std::exception& fault) {
        // By now `Play` has unwound, so its window and server are gone before the message is
        // printed.
        std::cerr << "crownlane: " << fault.what() << '\n';
        return EXIT_FAILURE;
    }
}
