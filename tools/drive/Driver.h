#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/ports/InputEvent.h"
#include "platform/draw/Image.h"

namespace crownlane {

namespace server {
class LocalServer;
}
class Node;
class OffscreenCanvas;
class Scene;
class SimulatedClock;
class Wiretap;

/// Says why a step did not hold.
class StepFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The screen check failed; the game can be played on.
class ScreenFlawed : public StepFailed {
public:
    using StepFailed::StepFailed;
};

struct DriveOptions {
    /// The guest's account starts rich and late in the game.
    bool m_Veteran = false;
    std::string m_Language = "en";
    Pixels m_Size{1280, 720};
    std::uint64_t m_Seed = 1;
    /// Empty takes a temporary one.
    std::filesystem::path m_DataFolder;
    /// The settings of a server that runs apart, which keeps its own clock and accounts, so that several clients can
    /// share it. Empty starts a local server inside the driver.
    std::filesystem::path m_SettingsFile;
    /// Plays no faster than the real clock, so that a server apart, whose schedules run on that clock, keeps step.
    bool m_RealTime = false;
    /// Where `remember` writes what it notes and `same` reads it, so that a later run, or another player of a pair,
    /// checks against them. Empty keeps them to this run.
    std::filesystem::path m_NotesFile;
    /// Where screenshots go. Empty only checks the screen.
    std::filesystem::path m_ShotFolder;
    /// Takes what `text`, `tree` and `requests` print; null drops it.
    std::ostream* m_Output = nullptr;
    /// When set, every frame is also painted into the offscreen canvas, as a window paints it, and this learns how long
    /// the step and the painting took together, less the wait for the server's replies.
    std::function<void(std::chrono::steady_clock::duration)> m_OnPaintedFrame;
};

/// The real client and the real local server, without a display, on a simulated clock. There is one game to a process,
/// so one driver at a time. Whatever does not hold throws `StepFailed`.
class Driver {
public:
    explicit Driver(DriveOptions options = {});
    ~Driver();

    /// Runs a step, or several with one on each line. docs/driving.md lists them.
    void Run(std::string_view script);

    // Time.
    void Frame();
    void Play(double seconds);
    /// Runs frames until `holds`, and tells whether that happened within the time.
    bool PlayUntil(const std::function<bool()>& holds, double seconds);
    /// Lets due replies arrive and opening windows come to rest.
    void Settle();
    bool IsLoading();

    // Input, in pixels.
    void Tap(Vec2 pixel);
    void Drag(Vec2 from, Vec2 to);
    void Press(Key key);
    void Type(std::string_view text);

    // Widgets, by the addresses of `FindNode`.
    bool Shows(std::string_view address);
    /// Waits a moment for it to show.
    Node& Shown(std::string_view address);
    /// Waits a moment for a way to it, scrolls it into view, and returns a pixel at which a press reaches it.
    Vec2 Reach(std::string_view address);

    /// Ends the game and the server, and starts both again on the same data folder.
    void Restart();
    bool HasQuit() const;
    /// The address that the game last asked the browser to show, which is then forgotten; empty for none.
    std::string TakeOpenedAddress();
    /// The text that the game last offered to share, which is then forgotten; empty for none.
    std::string TakeSharedText();
    OffscreenCanvas& GetCanvas();

    const DriveOptions& Options() const { return m_Options; }
    Scene& GetScene();
    SimulatedClock& GetClock();
    /// Throws `StepFailed` when the server runs apart.
    server::LocalServer& GetServer();
    bool SharesServer() const { return !m_Options.m_SettingsFile.empty(); }
    Wiretap& GetWiretap();

    /// What the step `remember` has read, by address.
    std::map<std::string, std::string> m_Remembered;

private:
    struct Lasting;
    struct Launch;

    DriveOptions m_Options;
    // With `m_RealTime`: when the first frame began, and the frames since.
    std::chrono::steady_clock::time_point m_RealStart = std::chrono::steady_clock::now();
    long m_RealFrames = 0;
    std::unique_ptr<Lasting> m_Lasting;
    std::unique_ptr<Launch> m_Launch;
};

}  // namespace crownlane
