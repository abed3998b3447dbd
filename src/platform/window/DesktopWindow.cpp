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
/// A new window leaves room for the desktop's own bars.
constexpr float kShareOfDisplay = 2.0f / 3;
/// Beyond this many changed parts of the frame, the whole window is shown anew in one go.
constexpr size_t kMostShownParts = 64;

[[noreturn]] void Fail(std::string_view what) { throw std::runtime_error(Format("{0}: {1}", what, SDL_GetError())); }

/// The environment's own SDL_* variables win over these.
void SetHints(const std::string& title) {
    SDL_SetHint(SDL_HINT_APP_NAME, title.c_str());
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

/// The frame is painted straight into the window's own pixels. On X11 those are shared with the display server, which
/// takes the changed parts from there; otherwise SDL would put a texture behind them and copy the whole frame into
/// it at every update.
void ShowWithoutTexture() {
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

/// Whether the painter's pixels are the surface's own: 32 bits, with red, green and blue where the painter puts them.
bool TakesPaintedPixels(const SDL_Surface& surface) {
    const Uint32 format = surface.format->format;
    return format == SDL_PIXELFORMAT_XRGB8888 || format == SDL_PIXELFORMAT_ARGB8888;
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
        ShowWithoutTexture();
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

    /// The window's pixels are new after it changed its size; the frame is then painted whole at the new size.
    void FitFrameToWindow() {
        SDL_Surface* surface = SDL_GetWindowSurface(m_Window.get());
        if (!surface) Fail("Cannot draw in the window");
        const Pixels size{surface->w, surface->h};
        if (surface == m_Surface && size == m_Size) return;
        m_Surface = surface;
        m_Size = size;
        // A display of another kind of pixels gets the frame through SDL's conversion.
        m_Converted.reset();
        if (!TakesPaintedPixels(*surface)) m_Converted.emplace(size);
        m_Painter.ForgetPainted();
        m_MustPresent = true;
    }

    Surface Target() {
        if (m_Converted) return Surface::Of(*m_Converted);
        return {static_cast<std::uint32_t*>(m_Surface->pixels), m_Size, m_Surface->pitch / kBytesPerPixel};
    }

    /// The frame is painted straight into the window's pixels, and only what changed; a frame that changed nothing is
    /// not shown again.
    void Show(Scene& scene) {
        if (SDL_MUSTLOCK(m_Surface) && SDL_LockSurface(m_Surface) != 0) return;
        m_Painter.SetSurface(Target());
        m_Canvas.BeginFrame(RasterCanvas::Quality::Moving);
        scene.Draw(m_Canvas);
        m_Painter.Finish();
        if (SDL_MUSTLOCK(m_Surface)) SDL_UnlockSurface(m_Surface);
        const bool whole = std::exchange(m_MustPresent, false) || m_Painter.Changed().size() > kMostShownParts;
        if (m_Painter.Changed().empty() && !whole) return;
        m_Parts.clear();
        for (const Rect& part : m_Painter.Changed()) {
            const Pixels corner = part.m_Min;
            const Pixels size = part.Size();
            m_Parts.push_back({corner.x, corner.y, size.x, size.y});
        }
        if (m_Converted) Convert(whole ? std::vector<SDL_Rect>{{0, 0, m_Size.x, m_Size.y}} : m_Parts);
        if (whole) {
            SDL_UpdateWindowSurface(m_Window.get());
        } else {
            SDL_UpdateWindowSurfaceRects(m_Window.get(), m_Parts.data(), static_cast<int>(m_Parts.size()));
        }
    }

    void Convert(const std::vector<SDL_Rect>& parts) {
        const SdlPtr<SDL_Surface> frame(
            SDL_CreateRGBSurfaceWithFormatFrom(m_Converted->Row(0), m_Size.x, m_Size.y, kBitsPerPixel,
                                               m_Converted->Stride() * kBytesPerPixel, SDL_PIXELFORMAT_XRGB8888),
            SDL_FreeSurface);
        for (SDL_Rect part : parts) SDL_BlitSurface(frame.get(), &part, m_Surface, &part);
    }

    SdlSubsystem m_Video{SDL_INIT_VIDEO};
    SdlPtr<SDL_Window> m_Window{nullptr, SDL_DestroyWindow};
    /// The window's own; it goes with the window or when the window's size changes.
    SDL_Surface* m_Surface = nullptr;
    std::optional<Image> m_Converted;
    Pixels m_Size{0};
    /// The window's size before it last went full screen.
    Pixels m_WindowedSize{0};
    /// The window lost what it showed, and must be shown again even when the frame did not change.
    bool m_MustPresent = true;
    /// The changed parts of the frame as SDL takes them, kept from frame to frame.
    std::vector<SDL_Rect> m_Parts;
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

Device::Shared DesktopWindow::ShareText(std::string_view text) {
    return SDL_SetClipboardText(std::string(text).c_str()) == 0 ? Shared::ToClipboard : Shared::Nowhere;
}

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
