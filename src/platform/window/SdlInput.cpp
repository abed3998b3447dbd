#include "platform/window/SdlInput.h"

#include <SDL.h>

#include <memory>

namespace crownlane {
namespace {

using Kind = InputEvent::Kind;

/// Spreading two fingers by the whole screen counts as this many notches of the wheel.
constexpr float kNotchesPerPinch = 25;

Key KeyOf(const SDL_Keysym& key) {
    if (key.mod & KMOD_CTRL && (key.sym == SDLK_v || key.scancode == SDL_SCANCODE_V)) return Key::Paste;
    switch (key.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_INSERT: return key.mod & KMOD_SHIFT ? Key::Paste : Key::None;
        default: break;
    }
    // By their place, whatever the keyboard's layout.
    switch (key.scancode) {
        case SDL_SCANCODE_W: return Key::W;
        case SDL_SCANCODE_A: return Key::A;
        case SDL_SCANCODE_S: return Key::S;
        case SDL_SCANCODE_D: return Key::D;
        case SDL_SCANCODE_F: return Key::F;
        default: return Key::None;
    }
}

std::optional<InputEvent> KeyEvent(const SDL_KeyboardEvent& event) {
    const Key key = KeyOf(event.keysym);
    // A held back key would close one window after another.
    const bool actsOnce = key == Key::Back || key == Key::Enter;
    if (key == Key::None || (event.repeat && actsOnce)) return std::nullopt;
    return InputEvent{.m_Kind = event.state == SDL_PRESSED ? Kind::KeyDown : Kind::KeyUp, .m_Key = key};
}

}  // namespace

std::optional<InputEvent> SdlInput::Translate(const SDL_Event& event, Vec2 windowPoints, Vec2 framePixels) {
    const auto pointerAt = [&](Kind kind, int x, int y) {
        m_Pointer = Vec2(x, y) * framePixels / windowPoints;
        return InputEvent{kind, m_Pointer};
    };
    switch (event.type) {
        case SDL_MOUSEMOTION: return pointerAt(Kind::PointerMove, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            const Kind kind = event.button.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp;
            return pointerAt(kind, event.button.x, event.button.y);
        }
        case SDL_MOUSEWHEEL: return InputEvent{Kind::Wheel, m_Pointer, event.wheel.preciseY};
        case SDL_MULTIGESTURE: {
            const SDL_MultiGestureEvent& pinch = event.mgesture;
            // Two fingers on a touchpad already arrive as the wheel.
            if (SDL_GetTouchDeviceType(pinch.touchId) > SDL_TOUCH_DEVICE_DIRECT) return std::nullopt;
            return InputEvent{Kind::Wheel, Vec2(pinch.x, pinch.y) * framePixels, pinch.dDist * kNotchesPerPinch};
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: return KeyEvent(event.key);
        case SDL_TEXTINPUT: return InputEvent{.m_Kind = Kind::Text, .m_Text = event.text.text};
        case SDL_TEXTEDITING: return InputEvent{.m_Kind = Kind::Composition, .m_Text = event.edit.text};
        case SDL_TEXTEDITING_EXT: {
            const std::unique_ptr<char, void (*)(void*)> text(event.editExt.text, SDL_free);
            return InputEvent{.m_Kind = Kind::Composition, .m_Text = text ? text.get() : ""};
        }
        default: return std::nullopt;
    }
}

}  // namespace crownlane
