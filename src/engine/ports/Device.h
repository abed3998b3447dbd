#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Geometry.h"

namespace crownlane {

/// The machine that the game runs on.
class Device {
public:
    virtual ~Device() = default;

    /// The user's own folder, which survives restarts.
    virtual const std::filesystem::path& DataFolder() const = 0;
    /// Random, and the same in every run with this data folder. It is a credential: never log it.
    virtual std::string UniqueId() = 0;
    /// A two-letter code such as "ko".
    virtual std::string Language() const = 0;

    /// Shows an http or https address in the browser, and ignores any other.
    virtual void OpenAddress(std::string_view address) = 0;
    virtual std::string ClipboardText() = 0;
    /// Where a shared text went: a share sheet is its own sign, the others need a word from the game.
    enum class Shared { ToAnApplication, ToClipboard, Nowhere };
    /// Offers a text to send through another application; where there is none, it goes to the clipboard.
    virtual Shared ShareText(std::string_view text) = 0;
    /// Starts text entry with the input method's box at that place in pixels; nothing ends it.
    virtual void SetTextEntry(const std::optional<Rect>& caret) = 0;
    virtual void SetFrameRate(int framesPerSecond) = 0;
    /// Ends the program after this frame.
    virtual void Quit() = 0;
};

}  // namespace crownlane
