#pragma once

#include <array>

#include "frame/GuiComponent.h"

namespace crownlane {

/// The sky's hour of the day, and the colours that go with each hour.
class SkyManager final : public GuiComponent {
public:
    static constexpr int kHours = 24;
    static const std::array<Color, kHours> m_TimeColor;
    static const std::array<Color, kHours> m_StarTimeColor;

    void InitGUI() override;
    void SetCurTime(float hour);
    int GetCurTime() const;
    void AddCurTime(float hours) { m_fTargetTime += hours; }
    /// Takes the hour from the device's clock.
    void UpdateClicntTimeSky();

    /// The hour as it was last set, within one day.
    float m_fCurTime = 0;

private:
    float m_fTargetTime = 0;
};

}  // namespace crownlane
