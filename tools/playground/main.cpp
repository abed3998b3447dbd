/*
 * Runs the template scenes from the command line, either in a window or as a single picture
 * written to disk. The main function fills Flags from the options, and an empty picture path
 * selects Play, any other WriteShot. Both create the services a Scene needs, install the
 * playground scenes and then advance frames, Play through the window's loop and WriteShot by a
 * fixed count. Exceptions from either become a message and a failing exit code.
 */
#include <CLI/CLI.hpp>

#include <iostream>

#include "base/Clock.h"
#include "base/Random.h"
#include "engine/ports/Ports.h"
#include "engine/scene/Scene.h"
#include "platform/CurlHttp.h"
#include "platform/LocalAds.h"
#include "platform/LocalGameServices.h"
#include "platform/draw/OffscreenCanvas.h"
#include "platform/draw/Typesetter.h"
#include "platform/sound/MixerAudio.h"
#include "platform/sound/SilentAudio.h"
#include "platform/window/DesktopWindow.h"
#include "platform/window/WindowSize.h"
#include "templates/SoundManager.h"
#include "templates/pathfinding/GridPlayground.h"
#include "tools/playground/PlaygroundScenes.h"

namespace crownlane {
namespace {

/// Long enough for the menu's backdrop to fade in.
constexpr int kShotFrames = 45;

// The values here stand for options that are not given.
struct Flags {
    std::filesystem::path m_DataFolder = DesktopDevice::DefaultDataFolder();
    std::string m_Scene{PlaygroundScenes::kMenu};
    std::filesystem::path m_Shot;
    Pixels m_Size{1280, 720};
};

/// Plays the first scene for a while without a display and writes a picture of it; in the grid scene the path is found
/// first.
int WriteShot(const Flags& flags) {
    SystemClock clock;
    // A fixed seed makes the random sequence start alike on each run, where Play takes a fresh
    // one.
    Random random(1);
    Typesetter typesetter;
    SilentAudio audio;
    CurlHttp http;
    DesktopDevice device(flags.m_DataFolder);
    LocalGameServices services(flags.m_DataFolder);
    LocalAds ads(false);
    // Declared after the services it is given, so it is destroyed before them.
    Scene scene({clock, random, typesetter, audio, http, device, services, ads});
    scene.SetScreenSize(flags.m_Size);
    PlaygroundScenes::Install(scene, flags.m_Scene);
    // The first step ends with the scene being loaded, which leaves 44 of the 45 for the scene
    // itself.
    for (int frame = 0; frame < kShotFrames; ++frame) scene.Step();
    // The lookup gives null in the menu scene, which skips this block. In the grid, the old path
    // is reset before the search, and one more step runs before drawing.
    if (auto* playground = scene.Root().FindBelow<GridPlayground>()) {
        playground->ResetPath();
        playground->FindPath();
        scene.Step();
    }
    OffscreenCanvas canvas(flags.m_Size, typesetter);
    scene.Draw(canvas.BeginFrame());
    if (!canvas.Frame().WritePng(flags.m_Shot)) throw std::runtime_error("cannot write " + flags.m_Shot.string());
    return EXIT_SUCCESS;
}

int Play(const Flags& flags) {
    SystemClock clock;
    Random random(FreshSeed());
    Typesetter typesetter;
    DesktopWindow window(flags.m_DataFolder, {.m_Title = "Template Playground", .m_Size = flags.m_Size}, typesetter);
    const std::unique_ptr<Audio> audio = OpenMixerAudio();
    CurlHttp http;
    LocalGameServices services(window.DataFolder());
    const std::filesystem::path folder = window.DataFolder();
    // The function keeps its own copy of the folder, so it does not depend on the window or the
    // flags living on. It is set before Install, ahead of any scene being built.
    SoundContainer::SetSoundOption([folder] { return PlaygroundScenes::GameSoundEffectsOn(folder); });
    LocalAds ads(false);
    Scene scene({clock, random, typesetter, *audio, http, window, services, ads});
    PlaygroundScenes::Install(scene, flags.m_Scene);
    window.Run(scene, [](std::chrono::milliseconds time) { std::this_thread::sleep_for(time); });
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace crownlane

int main(int argc, char** argv) {
    using namespace crownlane;
    Flags flags;
    CLI::App app("Plays the template scenes: a menu, a loading scene and the path-finding grid.",
                 "crownlane-playground");
    app.add_option("--data-dir", flags.m_DataFolder, "The game's data folder, whose sound option is followed")
        ->type_name("DIR");
    // The loading scene is not accepted as a first scene.
    app.add_option("--scene", flags.m_Scene, "The first scene")
        ->check(CLI::IsMember({std::string(PlaygroundScenes::kMenu), std::string(PlaygroundScenes::kGrid)}));
    app.add_option("--shot", flags.m_Shot, "Writes a picture of the first scene, without a window")->type_name("PNG");
    app.add_option_function<std::string>(
           "--size",
           [&flags](const std::string& text) {
               const auto size = ParseWindowSize(text);
               if (!size) throw CLI::ValidationError("--size", "must be like 1280x720");
               flags.m_Size = *size;
           },
           "The window's size")
        ->type_name("WxH");
    // On a bad option or a help request this macro returns from main itself, so neither mode
    // starts; the error thrown for a malformed size ends here too.
    CLI11_PARSE(app, argc, argv);
    try {
        return flags.m_Shot.empty() ? Play(flags) : WriteShot(flags);
    } catch (const std::exception& fault) {
        std::cerr << "crownlane-playground: " << fault.what() << '\n';
        return EXIT_FAILURE;
    }
}
