#pragma once

#include <optional>

#include "engine/ports/InputEvent.h"

union SDL_Event;

namespace crownlane {

/// Turns SDL's events into the engine's. The first finger arrives as the mouse.
class SdlInput {
public:
    /// `windowPoints` is the window's size in the units of its events, and `framePixels` the size of what is drawn.
    std::optional<InputEvent> Translate(const SDL_Event& event, Vec2 windowPoints, Vec2 framePixels);

private:
    Vec2 m_Pointer{0};
};

}  // namespace crownlane
