#pragma once

#include "engine/widgets/Widget.h"

namespace crownlane {

/// A knob that follows the pointer within the widget's radius, or the keys W, A, S and D.
class Joystick : public Widget {
public:
    /// Each axis runs from -1 to 1, y upwards; 0 at rest.
    Vec2 Position() const;
    bool IsPressed() const { return m_Pointer.has_value(); }
    /// Whether the knob stays within a circle or a square.
    void SetRound(bool round) { m_IsRound = round; }
    void SetFollowsKeys(bool follows) { m_FollowsKeys = follows; }
    void SetKnob(std::string_view sprite) { m_Knob = SpriteRef(sprite); }

    void Draw(const DrawContext& context) override;
    std::vector<const SpriteRef*> Sprites() const override { return {&Background(), &m_Knob}; }
    bool TakesInput() const override { return true; }
    bool WantsDrag(Vec2) const override { return true; }
    void OnPointerDown(const Pointer& pointer) override { m_Pointer = pointer.m_Position; }
    void OnPointerMove(const Pointer& pointer) override { m_Pointer = pointer.m_Position; }
    void OnPointerUp(bool) override { m_Pointer.reset(); }

protected:
    std::unique_ptr<Component> Copy() const override { return std::make_unique<Joystick>(*this); }

private:
    SpriteRef m_Knob;
    std::optional<Vec2> m_Pointer;
    bool m_IsRound = true;
    bool m_FollowsKeys = true;
};

}  // namespace crownlane
