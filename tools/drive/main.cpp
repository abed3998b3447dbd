/*
 * Plays a script of steps against a fresh Driver for each chosen variant and turns the result into
 * an exit code. The command line fills Flags, Drive parses the script and lets the given choices
 * override its own, and Play runs the steps in order. Failed steps are reported where they happen,
 * while other exceptions travel up to main, which prints them and fails.
 */
#include <CLI/CLI.hpp>

#include <chrono>
#include <iostream>
#include <iterator>

#include "base/Files.h"
#include "base/Log.h"
#include "tools/drive/Journey.h"
#include "tools/drive/Steps.h"

namespace crownlane {
namespace {

std::string ReadScript(const std::string& file) {
    if (file == "-") return {std::istreambuf_iterator<char>(std::cin), {}};
    if (auto script = ReadFile(file)) return *script;
    throw std::runtime_error("Cannot read " + file);
}

/// A flawed screen fails the journey but does not end it, so that one run shows every flaw.
bool Play(const Journey& journey, const std::string& file, const DriveOptions& options) {
    Driver driver(options);
    bool held = true;
    for (const Journey::Step& step : journey.m_Steps) {
        try {
            RunStep(driver, step.m_Text);
        } catch (const StepFailed& fault) {
            std::cerr << Format("{0}:{1}: [{2} {3}x{4}] {5}: {6}\n", file, step.m_Line, options.m_Language,
                                options.m_Size.x, options.m_Size.y, step.m_Text, fault.what());
            // Any other StepFailed leaves the later steps without the state they build on, so it
            // ends this variant's journey.
            if (!dynamic_cast<const ScreenFlawed*>(&fault)) return false;
            held = false;
        }
    }
    return held;
}

struct Flags {
    std::string m_Script;
    /// These take the place of the script's `#!` lines.
    std::map<std::string, std::string> m_Choices;
    bool m_AllVariants = false;
    bool m_NoShots = false;
    bool m_PaintsFrames = false;
    DriveOptions m_Options{.m_ShotFolder = ".", .m_Output = &std::cout};
};

bool Drive(const Flags& flags) {
    Journey journey = Journey::Parse(ReadScript(flags.m_Script));
    for (const auto& [setting, value] : flags.m_Choices) {
        // Every option leaves an entry in the map, given or not, so an empty value means that the
        // script's own setting stands.
        if (!value.empty()) journey.Choose(setting, {value});
    }
    std::vector<DriveOptions> variants = journey.Variants(flags.m_Options);
    // Without --variants only the first combination is played.
    if (!flags.m_AllVariants) variants.resize(1);
    bool held = true;
    for (DriveOptions& variant : variants) {
        if (flags.m_AllVariants) {
            // Gives each variant its own folder, so that shots of the same name do not overwrite
            // each other: "shots" becomes "shots/ko-1280x720".
            variant.m_ShotFolder /= Format("{0}-{1}x{2}", variant.m_Language, variant.m_Size.x, variant.m_Size.y);
        }
        // Must follow the step above, which would otherwise make the emptied path a folder name
        // again.
        if (flags.m_NoShots) variant.m_ShotFolder.clear();
        // The callback ignores the duration it gets; that one is set at all is what asks for the
        // painting.
        if (flags.m_PaintsFrames) variant.m_OnPaintedFrame = [](std::chrono::steady_clock::duration) {};
        // Unlike &&, &= still calls Play after an earlier variant has failed, so one run reports
        // on them all.
        held &= Play(journey, flags.m_Script, variant);
    }
    // Errors logged during any variant fail the run, even when every step held.
    return held && LoggedErrorCount() == 0;
}

}  // namespace
}  // namespace crownlane

int main(int argc, char** argv) {
    crownlane::Flags flags;
    CLI::App app("Plays a script against the real client and the local server, without a display.");
    app.add_option("script", flags.m_Script, "A file of steps, or - for the standard input")->required();
    // CLI11 keeps a reference to each value. The entries of a std::map stay in place as others are
    // added, so these references hold until parsing.
    app.add_option("--account", flags.m_Choices["account"], "new or veteran");
    app.add_option("--language", flags.m_Choices["languages"], "ko, en or ja");
    app.add_option("--size", flags.m_Choices["sizes"], "Such as 1280x720");
    app.add_option("--seed", flags.m_Choices["seed"], "Of the client's and the server's chance");
    auto* dataFolder = app.add_option("--data-dir", flags.m_Options.m_DataFolder, "Keeps the account between runs");
    app.add_option("--config", flags.m_Options.m_SettingsFile,
                   "The settings of a server that runs apart, such as its client-settings.toml")
        ->check(CLI::ExistingFile)
        ->type_name("FILE");
    app.add_option("--notes", flags.m_Options.m_NotesFile,
                   "Keeps what `remember` notes in that file, where a later run's `same` finds it")
        ->type_name("FILE");
    app.add_option("--out", flags.m_Options.m_ShotFolder, "The folder for screenshots")->capture_default_str();
    // Excludes --data-dir, since the variants would otherwise play one after another on the same
    // kept account.
    app.add_flag("--variants", flags.m_AllVariants, "Plays every language and size that the script names")
        ->excludes(dataFolder);
    app.add_flag("--no-shots", flags.m_NoShots, "Makes `shot` only check the screen");
    app.add_flag("--real-time", flags.m_Options.m_RealTime,
                 "Plays no faster than the real clock, beside a server apart");
    app.add_flag("--paint-frames", flags.m_PaintsFrames, "Paints every frame, as the window does");
    // On a bad command line or --help this prints the message and returns from main.
    CLI11_PARSE(app, argc, argv);

    try {
        return crownlane::Drive(flags) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& fault) {
        std::cerr << "crownlane-drive: " << fault.what() << '\n';
        return EXIT_FAILURE;
    }
}
