#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "platform/DesktopDevice.h"
#include "platform/draw/Image.h"

namespace crownlane {

class Scene;
class Typesetter;

struct WindowOptions {
    std::string m_Title;
    /// Without one, the design's size at the display's scale.
    std::optional<Pixels> m_Size;
    bool m_FullScreen = false;
};

/// The device with a window: it shows a scene, and hands it the mouse, the fingers and the keyboard.
class DesktopWindow final : public DesktopDevice {
public:
    /// Throws `std::runtime_error` when there is no display.
    DesktopWindow(const std::filesystem::path& dataFolder, const WindowOptions& options, Typesetter& typesetter);
    ~DesktopWindow() override;

    /// Runs the scene until it quits or the window is closed. `rest` spends the given time between two frames, or a
    /// part of it.
    void Run(Scene& scene, const std::function<void(std::chrono::milliseconds)>& rest);

    std::string ClipboardText() override;
    /// A desktop shares by the clipboard, from which the player pastes the text where he likes.
    Shared ShareText(std::string_view text) override;
    void SetTextEntry(const std::optional<Rect>& caret) override;

private:
    struct State;

    void TakeEvents(Scene& scene);

    std::unique_ptr<State> m_State;
};

}  // namespace crownlane
