#pragma once

#include <functional>

#include "engine/ports/InputEvent.h"
#include "engine/scene/Weak.h"

namespace crownlane {

class Button;
class Scene;
class Widget;

/// Hands a scene's input to its widgets. The top-most takes a press and keeps it, unless a drag claims it.
class InputRouter {
public:
    explicit InputRouter(Scene& scene) : m_Scene(scene) {}

    /// Told of every click before the button's own listeners, so that the game can play `Button::Sound`.
    void OnAnyClick(std::function<void(Button&)> listener) { m_OnAnyClick = std::move(listener); }
    /// The widget that holds the present press, or null.
    Widget* Pressed() const { return m_Pressed.Get(); }
    /// The widget that gets the keyboard, or null.
    Widget* Focused() const { return m_Focused.Get(); }
    void SetFocus(Widget* widget);
    /// The sum of the held keys W, A, S and D as a direction; 0 while the player is typing.
    Vec2 KeyDirection() const;
    bool IsHeld(Key key) const;

    /// Lets go of widgets that were hidden since the last frame.
    void BeginFrame();
    void Route(const InputEvent& event);

private:
    friend class Button;

    void Press();
    void Grab(Widget* widget);
    void Move(Vec2 pixel);
    void LookForDrag(Vec2 pixel);
    void Release(bool mayTap);
    void Wheel(const InputEvent& event);

    Scene& m_Scene;
    std::function<void(Button&)> m_OnAnyClick;
    Weak<Widget> m_Pressed;
    Weak<Widget> m_Focused;
    /// From pixels to the pressed widget's space, as of the press.
    Affine m_ToPressed;
    Vec2 m_Pointer{0};
    Vec2 m_PressedAt{0};
    bool m_IsDragging = false;
    /// Outlasts a focused widget that is destroyed, so that text entry still ends.
    bool m_IsTyping = false;
    unsigned m_HeldKeys = 0;
};

}  // namespace crownlane
