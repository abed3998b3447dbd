#pragma once

#include <functional>

#include "engine/scene/Weak.h"
#include "engine/widgets/Widget.h"

namespace crownlane {

class Label;

/// Each call of `OnClick`, `Bind` or `OnPress` adds a listener. A clone keeps the bindings by name, but not the
/// functions, which would still act on the original.
class Button : public Widget {
public:
    void OnClick(std::function<void()> action) { m_OnClick.push_back(std::move(action)); }
    /// A click sends `handler` to `target`.
    void Bind(Node& target, std::string handler);
    /// A click sends `handler` to the nearest node, at or above the button's, that handles it.
    void Bind(std::string handler);
    /// Told true when it is pressed, and false when that press ends in any way.
    void OnPress(std::function<void(bool)> action) { m_OnPress.push_back(std::move(action)); }
    /// Does all that a tap does.
    virtual void Click();

    /// A disabled button still takes presses, and does nothing.
    bool IsEnabled() const { return m_IsEnabled; }
    void SetEnabled(bool enabled) { m_IsEnabled = enabled; }
    bool IsPressed() const { return m_IsPressed; }
    bool HasDisabledFace() const { return !m_DisabledBackground.IsEmpty(); }

    /// The first label below it, or null.
    Label* Caption() const;
    void SetCaption(std::string_view text);
    /// The background while disabled; without one the button fades.
    void SetDisabledBackground(std::string_view sprite) { m_DisabledBackground = SpriteRef(sprite); }
    /// Off for an area that takes taps without looking like a button: it neither sinks nor fades.
    void SetFeedback(bool feedback) { m_Feedback = feedback; }
    bool HasFeedback() const { return m_Feedback; }
    /// The effect for the scene's click listener to play; empty for none.
    const std::string& Sound() const { return m_Sound; }
    void SetSound(std::string sound) { m_Sound = std::move(sound); }

    void Draw(const DrawContext& context) override;
    float LookScale() const override;
    float LookOpacity() const override;
    Color LookTint() const override;
    std::vector<const SpriteRef*> Sprites() const override { return {&Face()}; }
    bool TakesInput() const override { return true; }
    void OnPointerDown(const Pointer&) override { SetPressed(m_IsEnabled); }
    void OnPointerUp(bool tapped) override;

protected:
    std::unique_ptr<Component> Copy() const override { return std::make_unique<Button>(*this); }
    void Remap(const CloneMap& map) override;
    /// The background for its present state.
    virtual const SpriteRef& Face() const;

private:
    struct Binding {
        std::optional<Weak<Node>> m_Target;
        std::string m_Handler;
    };

    /// Fades and greys while disabled, unless it has a face of its own for that.
    bool Fades() const;
    void SetPressed(bool pressed);
    void Send(const Binding& binding);

    std::vector<Binding> m_Bindings;
    std::vector<std::function<void()>> m_OnClick;
    std::vector<std::function<void(bool)>> m_OnPress;
    SpriteRef m_DisabledBackground;
    std::string m_Sound;
    bool m_IsEnabled = true;
    bool m_IsPressed = false;
    bool m_Feedback = true;
};

}  // namespace crownlane
