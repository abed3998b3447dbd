/*
 * Plays the whole game without a window, for scripts and benchmarks: it steps the scene frame by
 * frame on a simulated clock and feeds it touches, keys and text. The state is in two halves:
 * `Lasting` is made once, while `Launch` holds the running game with its device and server, and is
 * replaced at each restart. Waiting is done by playing frames until a condition holds or a limit
 * passes, and the input methods play the frames that their gestures need. A step that cannot be
 * done throws `StepFailed`, to which `Run` adds the step's text.
 */
#include "tools/drive/Driver.h"

#include <chrono>
#include <cmath>
#include <thread>
#include <utility>

#include "app/Game.h"
#include "base/Clock.h"
#include "base/Files.h"
#include "base/Parse.h"
#include "base/Random.h"
#include "base/Settings.h"
#include "engine/inspect/Inspect.h"
#include "engine/scene/Scene.h"
#include "frame/Main.h"
#include "net/PHPServerLayer.h"
#include "platform/DesktopDevice.h"
#include "platform/LocalAds.h"
#include "platform/LocalGameServices.h"
#include "platform/draw/OffscreenCanvas.h"
#include "platform/draw/Typesetter.h"
#include "platform/sound/SilentAudio.h"
#include "server/LocalServer.h"
#include "tools/drive/Journey.h"
#include "tools/drive/Steps.h"
#include "tools/drive/TempFolder.h"
#include "tools/drive/Wiretap.h"

namespace crownlane {
namespace {

constexpr const char* kLoadingPanel = "8900";
/// How long a step waits for a widget that is not ready.
constexpr double kPatienceSeconds = 3;
/// Longer than any transfer may take.
constexpr double kLoadingSeconds = 35;
/// A request waits up to 0.1 s for its connection, so quiet must last longer than that.
constexpr int kQuietFrames = 5;
// Used twice in a drag: for the moves, and again for the rest before the finger lifts.
constexpr int kDragFrames = 8;

// Keeps the addresses and texts that the game hands out, instead of passing them to the desktop,
// so that a step can check them. Only the latest of each is held.
class DrivenDevice final : public DesktopDevice {
public:
    DrivenDevice(const std::filesystem::path& folder, std::string language)
        : DesktopDevice(folder), m_Language(std::move(language)) {}

    std::string Language() const override { return m_Language; }
    void OpenAddress(std::string_view address) override { m_OpenedAddress = address; }
    /// As the window does, it copies.
    Shared ShareText(std::string_view text) override {
        m_SharedText = text;
        return Shared::ToClipboard;
    }

    std::string m_Language;
    std::string m_OpenedAddress;
    std::string m_SharedText;
};

/// Stores the choice as the language window does, since no device language picks Japanese.
void ChooseLanguage(const std::filesystem::path& dataFolder, std::string_view code) {
    // The position in `kDriveLanguages` is what is stored, so the code must be one of that list.
    const auto index = std::ranges::find(kDriveLanguages, code) - kDriveLanguages.begin();
    if (!ReplaceFile(dataFolder / "Language", std::to_string(index))) {
        throw std::runtime_error("Cannot write to " + dataFolder.string());
    }
}

/// A server that runs apart keeps the real date, which the simulated one starts from.
DateTime StartOf(const DriveOptions& options) {
    // The simulated clock's own first moment serves when the server is in this process, so that
    // every run starts at the same date.
    const double now = options.m_SettingsFile.empty() ? SimulatedClock().Now() : SystemClock().Now();
    return DateTime::FromSeconds(static_cast<std::int64_t>(now));
}

}  // namespace

/// What outlives a restart.
struct Driver::Lasting {
    explicit Lasting(const DriveOptions& options) : m_Clock(StartOf(options)), m_Random(options.m_Seed) {
        if (!options.m_SettingsFile.empty()) m_Settings = Settings::Load(options.m_SettingsFile);
    }

    TempFolder m_TempFolder;
    SimulatedClock m_Clock;
    Random m_Random;
    Settings m_Settings;
    Typesetter m_Typesetter;
    SilentAudio m_Audio;
    // Built from the clock and the settings, so it must stay declared below both.
    Wiretap m_Wiretap{m_Clock, m_Settings};
    std::optional<OffscreenCanvas> m_Canvas;
};

// Members are destroyed from the last to the first, so the game goes before the server, the device
// and the services that it was given.
struct Driver::Launch {
    Launch(const DriveOptions& options, Lasting& lasting)
        : m_Device(options.m_DataFolder, options.m_Language),
          m_Services(options.m_DataFolder),
          m_Ads(lasting.m_Settings.m_AdsStandIn == "fail") {
        // A server that runs apart decides itself whose account starts rich.
        if (options.m_SettingsFile.empty()) {
            m_Server.emplace(
                server::LocalServerOptions{.m_DataFolder = options.m_DataFolder / "server", .m_Seed = options.m_Seed},
                lasting.m_Clock);
            // Must come before the game is made, which is given these settings.
            m_Server->FillSettings(lasting.m_Settings);
            if (options.m_Veteran) m_Server->MakeVeteran(m_Device.UniqueId());
        }
        const Ports ports{lasting.m_Clock,   lasting.m_Random, lasting.m_Typesetter, lasting.m_Audio,
                          lasting.m_Wiretap, m_Device,         m_Services,           m_Ads};
        m_Game.emplace(ports, lasting.m_Settings);
        m_Game->GetScene().SetScreenSize(options.m_Size);
    }

    DrivenDevice m_Device;
    LocalGameServices m_Services;
    LocalAds m_Ads;
    std::optional<server::LocalServer> m_Server;
    std::optional<Game> m_Game;
};

// `Lasting` is made from `m_Options`, since the argument has been moved from by then.
Driver::Driver(DriveOptions options) : m_Options(std::move(options)), m_Lasting(std::make_unique<Lasting>(m_Options)) {
    // The temporary folder belongs to `Lasting`, so a restarted game finds the same files again.
    if (m_Options.m_DataFolder.empty()) m_Options.m_DataFolder = m_Lasting->m_TempFolder.Path();
    // Written before `Restart`, so that the first game already finds the choice in its folder.
    ChooseLanguage(m_Options.m_DataFolder, m_Options.m_Language);
    Restart();
}

// Defined here because `Lasting` and `Launch` are complete types only in this file, and their
// pointers need that to delete them.
Driver::~Driver() = default;

void Driver::Restart() {
    // The old game and server go first. Assigning the new launch directly would build it while the
    // old one still held the same data folder.
    m_Launch.reset();
    m_Launch = std::make_unique<Launch>(m_Options, *m_Lasting);
    Settle();
}

void Driver::Run(std::string_view script) {
    for (const Journey::Step& step : Journey::Parse(script).m_Steps) {
        try {
            RunStep(*this, step.m_Text);
        } catch (const StepFailed& fault) {
            // The script ends at its first failing step; exceptions of other types pass through
            // unchanged.
            throw StepFailed(Format("{0}: {1}", step.m_Text, fault.what()));
        }
    }
}

void Driver::Frame() {
    GetClock().Advance(kFrameSeconds);
    if (m_Options.m_RealTime) {
        ++m_RealFrames;
        // Each frame's due time is counted from the start, not from the frame before, so one late
        // frame does not delay all that follow.
        const std::chrono::duration<double> played(static_cast<double>(m_RealFrames) * kFrameSeconds);
        std::this_thread::sleep_until(m_RealStart +
                                      std::chrono::duration_cast<std::chrono::steady_clock::duration>(played));
    }
    if (!m_Options.m_OnPaintedFrame) return GetScene().Step();
    // The window's own transfers run alongside its frames, so the wait for the server is not the frame's.
    const auto start = std::chrono::steady_clock::now();
    const auto waited = GetWiretap().Waited();
    GetScene().Step();
    GetScene().Draw(GetCanvas().BeginFrame(RasterCanvas::Quality::Moving));
    GetCanvas().Frame();
    // Only the wait added during this frame is taken off: 20 ms on the clock with 12 ms of waiting
    // is reported as 8 ms.
    m_Options.m_OnPaintedFrame(std::chrono::steady_clock::now() - start - (GetWiretap().Waited() - waited));
}

void Driver::Play(double seconds) {
    PlayUntil([] { return false; }, seconds);
}

// The condition is tested before each frame and once more after the last, so a limit of two frames
// gives three tests. With zero seconds it is tested once and nothing is played.
bool Driver::PlayUntil(const std::function<bool()>& holds, double seconds) {
    for (long left = std::lround(seconds * kFramesPerSecond); !holds(); --left) {
        if (left <= 0) return false;
        Frame();
    }
    return true;
}

// Returns after six quiet checks in a row, and any busy one starts the count again. A game already
// at rest costs five frames, as the first check comes before any. Running out of patience is not
// an error: the caller simply goes on.
void Driver::Settle() {
    int quiet = 0;
    PlayUntil(
        [&] {
            const bool busy = GetWiretap().IsReplyDue() || GetScene().GetTweens().IsAnyEndingInRealTime();
            quiet = busy ? 0 : quiet + 1;
            return quiet > kQuietFrames;
        },
        kPatienceSeconds);
}

bool Driver::IsLoading() { return Shows(kLoadingPanel); }

void Driver::Tap(Vec2 pixel) {
    GetScene().PushInput({InputEvent::Kind::PointerDown, pixel});
    Frame();
    // Some requests are dropped while another is out, so the finger waits for the reply to a background poll.
    for (int frame = 0; frame < kQuietFrames && Main::m_PHPServerLayer->isSending(); ++frame) Frame();
    // The press and the release fall in different frames, so the scene steps once with the finger
    // down.
    GetScene().PushInput({InputEvent::Kind::PointerUp, pixel});
    Frame();
}

void Driver::Drag(Vec2 from, Vec2 to) {
    GetScene().PushInput({InputEvent::Kind::PointerDown, from});
    Frame();
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        // Ends at exactly 1, so the last move lands on `to`: a drag from 100 to 180 passes 110,
        // 120 and so on up to 180.
        const float fraction = static_cast<float>(frame) / kDragFrames;
        GetScene().PushInput({InputEvent::Kind::PointerMove, from + (to - from) * fraction});
        Frame();
    }
    // The finger rests before it lifts, so that a list does not glide on.
    for (int frame = 0; frame < kDragFrames; ++frame) Frame();
    GetScene().PushInput({InputEvent::Kind::PointerUp, to});
    Frame();
}

void Driver::Press(Key key) {
    GetScene().PushInput({.m_Kind = InputEvent::Kind::KeyDown, .m_Key = key});
    Frame();
    // No frame is played after the release, unlike in `Tap`; it is followed by whichever frame the
    // caller plays next.
    GetScene().PushInput({.m_Kind = InputEvent::Kind::KeyUp, .m_Key = key});
}

void Driver::Type(std::string_view text) {
    GetScene().PushInput({.m_Kind = InputEvent::Kind::Text, .m_Text = std::string(text)});
    Frame();
}

bool Driver::Shows(std::string_view address) {
    const Node* node = FindNode(GetScene(), address);
    return node && node->IsShown();
}

// Gives the widget time to appear, and on failure tells a hidden one from a missing one. It is
// looked up afresh at the end, as the wait may have played many frames.
Node& Driver::Shown(std::string_view address) {
    if (!PlayUntil([&] { return Shows(address); }, kPatienceSeconds)) {
        throw StepFailed(FindNode(GetScene(), address) ? "it is hidden" : "there is no such widget");
    }
    return *FindNode(GetScene(), address);
}

// Finds the pixel at which the widget can be tapped, scrolling to it if need be. It plays frames
// meanwhile, so the game may have moved on when it returns.
Vec2 Driver::Reach(std::string_view address) {
    if (!PlayUntil([this] { return !IsLoading(); }, kLoadingSeconds)) throw StepFailed("the loading panel stays up");
    TapTarget target;
    // A scroll still counts as not reached, because the aim was taken before it; the next call
    // aims again. `Shown` may itself wait and throw in here, so the patience below is not a strict
    // limit.
    const auto isReached = [&] {
        Node& node = Shown(address);
        target = AimAt(node);
        if (target.m_Obstacle == "scrolled out" || target.m_Obstacle == "off screen") ScrollIntoView(node);
        return target.m_Obstacle.empty();
    };
    if (!isReached()) {
        // What has only just come within reach may still be moving.
        if (PlayUntil(isReached, kPatienceSeconds)) Settle();
        // Aims once more, since settling may have moved the widget, and the pixel returned must be
        // where it is now.
        if (!isReached()) throw StepFailed("it is " + target.m_Obstacle);
    }
    return target.m_Pixel;
}

bool Driver::HasQuit() const { return m_Launch->m_Device.HasQuit(); }

// Taking empties the record, so a second call gives nothing until the game opens another address.
// A restart drops it too, along with the device.
std::string Driver::TakeOpenedAddress() { return std::exchange(m_Launch->m_Device.m_OpenedAddress, {}); }
std::string Driver::TakeSharedText() { return std::exchange(m_Launch->m_Device.m_SharedText, {}); }

OffscreenCanvas& Driver::GetCanvas() {
    // Made at first use, so a driver that never draws has no canvas. It then lasts through
    // restarts, at the size it was made with.
    if (!m_Lasting->m_Canvas) m_Lasting->m_Canvas.emplace(m_Options.m_Size, m_Lasting->m_Typesetter);
    return *m_Lasting->m_Canvas;
}

// The scene belongs to the current launch, so a reference to it must not be kept over a `Restart`.
Scene& Driver::GetScene() { return m_Launch->m_Game->GetScene(); }

SimulatedClock& Driver::GetClock() { return m_Lasting->m_Clock; }

server::LocalServer& Driver::GetServer() {
    if (!m_Launch->m_Server) throw StepFailed("the server runs apart, on its own clock and accounts");
    return *m_Launch->m_Server;
}

Wiretap& Driver::GetWiretap() { return m_Lasting->m_Wiretap; }

}  // namespace crownlane
