#pragma once

#include <string>

#include "engine/Geometry.h"

namespace crownlane {

enum class Key { None, Back, Enter, Backspace, Delete, Left, Right, Home, End, Paste, W, A, S, D, F };

struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, KeyUp, Text, Composition };

    Kind m_Kind;
    /// The pointer, in pixels from the upper left corner.
    Vec2 m_Position{0};
    /// Notches of the wheel; positive is away from the user. A pinch arrives as this too.
    float m_Wheel = 0;
    Key m_Key = Key::None;
    /// Typed text, or all that the input method is still composing.
    std::string m_Text;
};

}  // namespace crownlane
