/*
 * Turns presses into clicks and works out how the button looks. OnPointerUp ends the press first
 * and then calls Click, which tells the scene's listener, the functions and the bindings, in that
 * order. The enabled, pressed and feedback flags together decide the face, scale, opacity and
 * tint.
 */
#include "engine/widgets/Button.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"

namespace crownlane {
namespace {

constexpr Color kPressedTint{215, 215, 215};
/// How many units a pressed button loses along its longer side.
constexpr float kPressedShrink = 6;
constexpr float kDisabledOpacity = 0.5f;
/// Fading alone leaves a light icon on a dark ground looking live, so a disabled button is greyed too.
constexpr Color kDisabledTint{140, 140, 140};

}  // namespace

void Button::Bind(Node& target, std::string handler) { m_Bindings.push_back({Weak(&target), std::move(handler)}); }

void Button::Bind(std::string handler) { m_Bindings.push_back({std::nullopt, std::move(handler)}); }

void Button::Remap(const CloneMap& map) {
    m_OnClick.clear();
    m_OnPress.clear();
    m_IsPressed = false;
    for (Binding& binding : m_Bindings) {
        // A live target is swapped for what the map gives for it. A binding without a target needs
        // no change, since it starts from the button's own node.
        if (binding.m_Target && *binding.m_Target) binding.m_Target = Weak(map(binding.m_Target->Get()));
    }
}

void Button::Send(const Binding& binding) {
    // A binding that never had a target goes upwards; one whose target was destroyed is dropped
    // instead.
    if (!binding.m_Target) return GetNode().SendUpwards(binding.m_Handler);
    if (Node* target = binding.m_Target->Get()) target->Send(binding.m_Handler);
}

// Listeners run from copies of their lists, because they may add others.
void Button::Click() {
    if (const auto& listener = GetScene().GetInputRouter().m_OnAnyClick) listener(*this);
    for (const auto& action : std::vector(m_OnClick)) action();
    for (const Binding& binding : std::vector(m_Bindings)) Send(binding);
}

void Button::SetPressed(bool pressed) {
    // Listeners hear only changes, so ending a press twice tells them once.
    if (std::exchange(m_IsPressed, pressed) == pressed) return;
    for (const auto& action : std::vector(m_OnPress)) action(pressed);
}

void Button::OnPointerUp(bool tapped) {
    // Worked out before SetPressed clears the flag and runs listeners that could disable the
    // button. A press begun while disabled never set the flag, so it cannot click even if the
    // button is enabled meanwhile.
    const bool clicks = tapped && m_IsPressed && m_IsEnabled;
    SetPressed(false);
    if (clicks) Click();
}

Label* Button::Caption() const { return GetNode().FindBelow<Label>(); }

void Button::SetCaption(std::string_view text) {
    if (Label* caption = Caption()) caption->SetText(text);
}

const SpriteRef& Button::Face() const {
    return m_IsEnabled || m_DisabledBackground.IsEmpty() ? Background() : m_DisabledBackground;
}

float Button::LookScale() const {
    // A longer side of 100 gives 1 - 6 / 100 = 0.94. Sides under 24 count as 24, so the scale
    // never drops below 0.75.
    return m_IsPressed && m_Feedback ? 1 - kPressedShrink / std::max({Size().x, Size().y, 4 * kPressedShrink}) : 1;
}

bool Button::Fades() const { return !m_IsEnabled && m_Feedback && m_DisabledBackground.IsEmpty(); }

float Button::LookOpacity() const { return Fades() ? kDisabledOpacity : 1; }

Color Button::LookTint() const { return Fades() ? kDisabledTint : kWhite; }

void Button::Draw(const DrawContext& context) {
    Face().Draw(context, Bounds(), m_IsPressed && m_Feedback ? GetColor() * kPressedTint : GetColor());
}

}  // namespace crownlane
