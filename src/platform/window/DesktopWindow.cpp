#include "platform/window/DesktopWindow.h"

#include <malloc.h>

#include <chrono>
#include <thread>

#include "base/Log.h"
#include "engine/draw/Picture.h"
#include "engine/scene/Scene.h"
#include "platform/draw/OffscreenCanvas.h"
#include "platform/window/SdlInput.h"
#include "platform/window/SdlSubsystem.h"
#include "platform/window/WindowSize.h"

namespace crownlane {
namespace {

template <class T>
using SdlPtr = std::unique_ptr<T, void (*)(T*)>;

constexpr int kIconSide = 128;
constexpr int kBitsPerPixel = 32;
constexpr int kBytesPerPixel = 4;
/// The processor paints the frame and cannot keep up with more pixels than this; the graphics card stretches from here.
constexpr float kMostFramePixels = 2560 * 1440;
/// A new window leaves room for the desktop's own bars.
constexpr float kShareOfDisplay = 2.0f / 3;

[[noreturn]] void Fail(std::string_view what) { throw std::runtime_error(Format("{0}: {1}", what, SDL_GetError())); }

/// The environment's own SDL_* variables win over these.
void SetHints(const std::string& title) {
    SDL_SetHint(SDL_HINT_APP_NAME, title.c_str());
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

/// Without a graphics card OpenGL is emulated, which costs far more time and memory than SDL's plain copy.
void AvoidEmulatedGraphics() {
    std::error_code absent;
    if (std::filesystem::exists("/dev/dri", absent) || std::filesystem::exists("/dev/nvidiactl", absent)) return;
    if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return;
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

/// Images come and go, some on other threads; left to itself the allocator would keep all that memory.
void ReturnFreedImagesToTheSystem() {
    constexpr int kLargeBlock = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_ARENA_MAX, 2);
}

/// The design's size, larger on a large display and smaller on one that it does not fit.
Pixels DefaultSize() {
    const Vec2 design{kDesignWidth, kDesignHeight};
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(0, &room) != 0) return design;
    const float fit = std::min(static_cast<float>(room.w) / design.x, static_cast<float>(room.h) / design.y);
    return design * std::min(fit, std::max(1.0f, fit * kShareOfDisplay));
}

void SetIcon(SDL_Window* window, Typesetter& typesetter) {
    const Picture* picture = Picture::Find("app_icon");
    if (!picture) return;
    OffscreenCanvas icon(Pixels(kIconSide), typesetter);
    const Affine flipped{.m_Y = {0, -1}, .m_Origin = {0, kIconSide}};
    icon.BeginFrame().DrawPicture({*picture, icon.Frame().Bounds(), flipped});
    const SdlPtr<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(icon.Frame().Row(0), kIconSide, kIconSide, kBitsPerPixel,
                                           icon.Frame().Stride() * kBytesPerPixel, SDL_PIXELFORMAT_ARGB8888),
        SDL_FreeSurface);
    SDL_SetWindowIcon(window, surface.get());
}

bool IsFullScreenKey(const SDL_Event& event) {
    const SDL_Keysym& key = event.key.keysym;
    return event.type == SDL_KEYDOWN && key.sym == SDLK_RETURN && key.mod & KMOD_ALT;
}

}  // namespace

struct DesktopWindow::State {
    State(const WindowOptions& options, Typesetter& typesetter) : m_Canvas(m_Painter, typesetter) {
        if (!m_Video.IsRunning()) Fail("Cannot open a window");
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
            throw std::runtime_error("Cannot open a window: there is no display");
        }
        AvoidEmulatedGraphics();
        ReturnFreedImagesToTheSystem();
        const Pixels size = options.m_Size.value_or(DefaultSize());
        const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                             (options.m_FullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        m_Window.reset(SDL_CreateWindow(options.m_Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                        size.y, flags));
        if (!m_Window) Fail("Cannot open a window");
        m_WindowedSize = size;
        SDL_SetWindowMinimumSize(m_Window.get(), kSmallestWindow.x, kSmallestWindow.y);
        SetIcon(m_Window.get(), typesetter);
        m_Renderer.reset(SDL_CreateRenderer(m_Window.get(), -1, 0));
        if (!m_Renderer) Fail("Cannot draw in the window");
        // The software and OpenGL renderers hand back the same pixels at every lock; others may not. The software one
        // also copies into the window's own pixels, which stay as they are between frames.
        const std::string_view renderer = RendererName();
        m_KeepsPixels = renderer == "software" || renderer == "opengl" || renderer == "opengles2";
        m_DrawsInPlace = renderer == "software";
        SDL_StopTextInput();
        FitFrameToWindow();
    }

    bool Has(Uint32 flags) const { return SDL_GetWindowFlags(m_Window.get()) & flags; }

    /// Without a window manager nobody gives the window its size back on the way out, so it keeps its own.
    void ToggleFullScreen() {
        SDL_Window* window = m_Window.get();
        if (Has(SDL_WINDOW_FULLSCREEN)) {
            SDL_SetWindowFullscreen(window, 0);
            if (m_WindowedSize.x > 0) SDL_SetWindowSize(window, m_WindowedSize.x, m_WindowedSize.y);
            return;
        }
        SDL_GetWindowSize(window, &m_WindowedSize.x, &m_WindowedSize.y);
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }

    Vec2 Points() const {
        Pixels size;
        SDL_GetWindowSize(m_Window.get(), &size.x, &size.y);
        return {std::max(size.x, 1), std::max(size.y, 1)};
    }

    void FitFrameToWindow() {
        Pixels size{0};
        SDL_GetRendererOutputSize(m_Renderer.get(), &size.x, &size.y);
        if (size.x <= 0 || size.y <= 0) return;
        const float excess = static_cast<float>(size.x) * static_cast<float>(size.y) / kMostFramePixels;
        if (excess > 1) size = Vec2(size) / std::sqrt(excess);
        if (m_Texture && size == m_Size) return;
        m_Size = size;
        m_Texture.reset(
            SDL_CreateTexture(m_Renderer.get(), SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING, size.x, size.y));
        if (!m_Texture) Fail("Cannot draw in the window");
        m_Painter.ForgetPainted();
    }

    /// The frame is painted straight into the texture's pixels, and only what changed; a frame that changed nothing is
    /// not shown again.
    void Show(Scene& scene) {
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(m_Texture.get(), nullptr, &pixels, &pitch) != 0) return;
        m_Painter.SetSurface({static_cast<std::uint32_t*>(pixels), m_Size, pitch / kBytesPerPixel});
        if (!m_KeepsPixels) m_Painter.ForgetPainted();
        m_Canvas.BeginFrame(RasterCanvas::Quality::Moving);
        scene.Draw(m_Canvas);
        m_Painter.Finish();
        SDL_UnlockTexture(m_Texture.get());
        const bool whole = std::exchange(m_MustPresent, false);
        if (m_Painter.Changed().empty() && !whole) return;
        const std::optional<SDL_Rect> part = whole ? std::nullopt : ChangedPart();
        SDL_RenderCopy(m_Renderer.get(), m_Texture.get(), part ? &*part : nullptr, part ? &*part : nullptr);
        SDL_RenderPresent(m_Renderer.get());
    }

    /// What of the window needs copying, when the renderer draws straight into a window that keeps what it showed.
    std::optional<SDL_Rect> ChangedPart() const {
        Pixels output{0};
        SDL_GetRendererOutputSize(m_Renderer.get(), &output.x, &output.y);
        if (!m_DrawsInPlace || output != m_Size) return std::nullopt;
        Rect changed = m_Painter.Changed().front();
        for (const Rect& part : m_Painter.Changed()) changed = changed.Union(part);
        const Pixels corner = changed.m_Min;
        const Pixels size = changed.Size();
        return SDL_Rect{corner.x, corner.y, size.x, size.y};
    }

    std::string_view RendererName() const {
        SDL_RendererInfo info;
        return SDL_GetRendererInfo(m_Renderer.get(), &info) == 0 ? info.name : "";
    }

    SdlSubsystem m_Video{SDL_INIT_VIDEO};
    SdlPtr<SDL_Window> m_Window{nullptr, SDL_DestroyWindow};
    SdlPtr<SDL_Renderer> m_Renderer{nullptr, SDL_DestroyRenderer};
    SdlPtr<SDL_Texture> m_Texture{nullptr, SDL_DestroyTexture};
    Pixels m_Size{0};
    /// The window's size before it last went full screen.
    Pixels m_WindowedSize{0};
    bool m_KeepsPixels = false;
    bool m_DrawsInPlace = false;
    /// The window lost what it showed, and must be shown again even when the frame did not change.
    bool m_MustPresent = true;
    SoftwarePainter m_Painter;
    RasterCanvas m_Canvas;
    SdlInput m_Input;
};

DesktopWindow::DesktopWindow(const std::filesystem::path& dataFolder, const WindowOptions& options,
                             Typesetter& typesetter)
    : DesktopDevice(dataFolder) {
    SetHints(options.m_Title);
    m_State = std::make_unique<State>(options, typesetter);
}

DesktopWindow::~DesktopWindow() = default;

void DesktopWindow::Run(Scene& scene, const std::function<void(std::chrono::milliseconds)>& rest) {
    using namespace std::chrono;
    auto previous = steady_clock::now();
    for (auto due = previous; !HasQuit();) {
        TakeEvents(scene);
        m_State->FitFrameToWindow();
        scene.SetScreenSize(m_State->m_Size);
        const auto now = steady_clock::now();
        scene.Step(duration<float>(now - std::exchange(previous, now)).count());
        if (!m_State->Has(SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) m_State->Show(scene);
        if (scene.GetTime().m_Frame == 1) LogDebug("The first frame is drawn");

        due = std::max(due + nanoseconds(1s) / FrameRate(), steady_clock::now());
        rest(duration_cast<milliseconds>(due - steady_clock::now()));
        std::this_thread::sleep_until(due);
    }
}

void DesktopWindow::TakeEvents(Scene& scene) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) {
            Quit();
        } else if (event.type == SDL_RENDER_DEVICE_RESET || event.type == SDL_RENDER_TARGETS_RESET) {
            m_State->m_Texture.reset();
            m_State->m_MustPresent = true;
        } else if (event.type == SDL_WINDOWEVENT) {
            m_State->m_MustPresent = true;
        } else if (IsFullScreenKey(event)) {
            if (!event.key.repeat) m_State->ToggleFullScreen();
        } else if (auto input = m_State->m_Input.Translate(event, m_State->Points(), m_State->m_Size)) {
            scene.PushInput(std::move(*input));
        }
    }
}

std::string DesktopWindow::ClipboardText() {
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void DesktopWindow::ShareText(std::string_view text) { SDL_SetClipboardText(std::string(text).c_str()); }

void DesktopWindow::SetTextEntry(const std::optional<Rect>& caret) {
    if (!caret) return SDL_StopTextInput();
    const Vec2 toPoints = m_State->Points() / Vec2(m_State->m_Size);
    const Pixels corner = caret->m_Min * toPoints;
    const Pixels size = caret->Size() * toPoints;
    const SDL_Rect place{corner.x, corner.y, size.x, size.y};
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
    SDL_SetTextInputRect(&place);
}

}  // namespace crownlane
