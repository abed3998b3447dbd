#pragma once

#include <functional>

#include "engine/widgets/Gauge.h"

namespace crownlane {

/// A gauge that the player drags. With steps it picks a count, and a notch of the wheel moves that by one.
class Slider : public Gauge {
public:
    /// With n steps the counts are 1 to n; with 0 it slides freely.
    int Steps() const { return m_Steps; }
    void SetSteps(int steps);
    int Count() const;
    void SetCount(int count);
    /// Moves to the nearest step.
    void SetValue(double value) override;
    /// Told when the player moves it; never when code does.
    void OnChange(std::function<void()> action) { m_OnChange.push_back(std::move(action)); }
    void SetKnob(std::string_view sprite) { m_Knob = SpriteRef(sprite); }

    void Draw(const DrawContext& context) override;
    std::vector<const SpriteRef*> Sprites() const override;
    bool TakesInput() const override { return true; }
    bool WantsDrag(Vec2) const override { return true; }
    void OnPointerDown(const Pointer& pointer) override { OnPointerMove(pointer); }
    void OnPointerMove(const Pointer& pointer) override;
    bool OnWheel(const Pointer&, float notches) override;

protected:
    std::unique_ptr<Component> Copy() const override { return std::make_unique<Slider>(*this); }
    void Remap(const CloneMap&) override { m_OnChange.clear(); }

private:
    float Travel() const;
    void Slide(double value);

    std::vector<std::function<void()>> m_OnChange;
    SpriteRef m_Knob;
    int m_Steps = 0;
};

}  // namespace crownlane
