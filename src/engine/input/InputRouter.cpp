/*
 * Turns pointer, wheel and keyboard events into calls on a scene's widgets. A press goes to the
 * widget that is hit and stays there until `Release`, unless `LookForDrag` hands it to one further
 * up. The pressed and the focused widget are held weakly, as either may be destroyed between
 * events, and `BeginFrame` drops those that were hidden.
 */
#include "engine/input/InputRouter.h"

#include <cmath>
#include <utility>

#include "engine/draw/Camera.h"
#include "engine/draw/DrawList.h"
#include "engine/ports/Device.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/ScrollView.h"

namespace crownlane {
namespace {

/// How far a press may wander, in layout units, before it is a drag.
constexpr float kDragThreshold = 12;

// The held keys share one `unsigned`, so a key's number must stay below its count of bits.
unsigned Bit(Key key) { return 1u << static_cast<int>(key); }

/// The first of the widget and those above it, within its window, that `accepts`.
template <class Predicate>
Widget* FirstUpwards(Widget* widget, Predicate accepts) {
    for (const Node* node = widget ? &widget->GetNode() : nullptr; node; node = node->Parent()) {
        Widget* candidate = Widget::Of(*node);
        if (!candidate) continue;
        if (accepts(*candidate)) return candidate;
        // The modal window itself has been asked by now; stopping here keeps a drag or a wheel
        // turn from reaching what lies above it.
        if (const Panel* panel = candidate->AsPanel(); panel && panel->IsModal()) break;
    }
    return nullptr;
}

}  // namespace

void InputRouter::BeginFrame() {
    if (m_IsTyping && !(m_Focused && m_Focused->IsShown())) SetFocus(nullptr);
    Widget* pressed = Pressed();
    if (!pressed || pressed->IsShown()) return;
    Release(false);
    // The pointer is still down, so the press starts again at the same place, on whatever is hit
    // there now.
    if (const Panel* panel = pressed->AsPanel(); panel && panel->HandsOnPress()) Press();
}

void InputRouter::Route(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    switch (event.m_Kind) {
        case Kind::PointerDown:
            Release(false);
            m_Pointer = event.m_Position;
            return Press();
        case Kind::PointerMove: return Move(event.m_Position);
        // The last stretch counts as a move first, as it may still become a drag and `Release`
        // looks for a tap at `m_Pointer`.
        case Kind::PointerUp: Move(event.m_Position); return Release(true);
        case Kind::Wheel: return Wheel(event);
        case Kind::KeyUp: m_HeldKeys &= ~Bit(event.m_Key); return;
        case Kind::KeyDown: m_HeldKeys |= Bit(event.m_Key); break;
        case Kind::Text:
        case Kind::Composition: break;
    }
    if (m_Focused) m_Focused->OnKeyboard(event);
}

void InputRouter::Press() {
    m_PressedAt = m_Pointer;
    Widget* hit = DrawList(m_Scene).Hit(m_Pointer);
    Widget* gliding = FirstUpwards(hit, [](Widget& widget) {
        const auto* view = dynamic_cast<ScrollView*>(&widget);
        return view && view->IsGliding();
    });
    // Touching a gliding view catches it. That counts as a drag from the start, so letting go is
    // no tap on what lies under the finger.
    m_IsDragging = gliding != nullptr;
    // Before `Grab`, so that a widget which takes the focus in `OnPointerDown` keeps it.
    if (hit != Focused()) SetFocus(nullptr);
    Grab(gliding ? gliding : hit);
}

void InputRouter::Grab(Widget* widget) {
    m_Pressed = widget;
    if (!m_Pressed) return;
    m_ToPressed = ToScreen(widget->GetNode()).Inverse();
    widget->OnPointerDown({m_ToPressed.Apply(m_Pointer)});
}

void InputRouter::Move(Vec2 pixel) {
    // Must come before `m_Pointer` changes: a new grab sets it back to the place of the press, and
    // the widget then gets the whole way from there as its first move.
    if (m_Pressed && !m_IsDragging) LookForDrag(pixel);
    const Vec2 from = std::exchange(m_Pointer, pixel);
    if (!m_Pressed || from == pixel) return;
    const Vec2 position = m_ToPressed.Apply(pixel);
    m_Pressed->OnPointerMove({position, position - m_ToPressed.Apply(from)});
}

void InputRouter::LookForDrag(Vec2 pixel) {
    // Divided by the pixels per layout unit: at 2 pixels for each unit, the threshold of 12 is
    // passed at 24 pixels.
    const Vec2 moved = (pixel - m_PressedAt) / View::Plain(m_Scene.ScreenSize()).m_ToScreen.m_X.x;
    if (std::hypot(moved.x, moved.y) < kDragThreshold) return;
    const Weak dragged = FirstUpwards(Pressed(), [moved](Widget& widget) { return widget.WantsDrag(moved); });
    if (!dragged) return;
    m_IsDragging = true;
    // A widget that wants the drag itself keeps its press and only loses the tap.
    if (dragged.Get() == Pressed()) return;
    Release(false);
    // The drag starts where the press did, so that what was under the finger stays there.
    m_Pointer = m_PressedAt;
    Grab(dragged.Get());
}

void InputRouter::Release(bool mayTap) {
    // Emptied before the call, so that `OnPointerUp` already finds no press held.
    Widget* pressed = std::exchange(m_Pressed, {}).Get();
    if (pressed) pressed->OnPointerUp(mayTap && !m_IsDragging && DrawList(m_Scene).Hit(m_Pointer) == pressed);
}

void InputRouter::Wheel(const InputEvent& event) {
    // The answer of `OnWheel` ends the climb, so the innermost widget that uses the wheel gets it
    // alone.
    FirstUpwards(DrawList(m_Scene).Hit(event.m_Position), [&event](Widget& widget) {
        return widget.OnWheel({ToScreen(widget.GetNode()).Inverse().Apply(event.m_Position)}, event.m_Wheel);
    });
}

void InputRouter::SetFocus(Widget* widget) {
    Widget* previous = std::exchange(m_Focused, widget).Get();
    if (previous && previous == widget) return;
    if (previous) previous->OnFocus(false);
    // `m_IsTyping` is asked rather than `previous`, which is null once that widget is destroyed.
    // Text entry ends before the new widget hears of its focus, so whatever it opens there stays
    // open.
    if (std::exchange(m_IsTyping, widget != nullptr)) m_Scene.GetPorts().m_Device.SetTextEntry(std::nullopt);
    if (widget) widget->OnFocus(true);
}

bool InputRouter::IsHeld(Key key) const { return m_HeldKeys & Bit(key); }

Vec2 InputRouter::KeyDirection() const {
    if (m_IsTyping) return Vec2(0);
    const auto held = [this](Key key) { return IsHeld(key) ? 1.0f : 0.0f; };
    return {held(Key::D) - held(Key::A), held(Key::W) - held(Key::S)};
}

}  // namespace crownlane
