#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace crownlane {

class Gauge;
class Slider;
class Toggle;

/// One toggle of the auto settings that is saved as soon as it is tapped.
class StageAutoSlot : public Component {
public:
    Toggle* m_AutoToggle = nullptr;

protected:
    void Awake() override;

private:
    void ClickBtn();
};

/// A repeat toggle, with the bar that shows the wait for the next battle.
class StageAutoRepeatSlot final : public StageAutoSlot {
public:
    Gauge* m_AutoRepeatProgress = nullptr;

private:
    void Awake() override;
};

/// When one skill may be used by itself: in normal stages, raids and PvP, and at which timing.
class CharAutoSkillSlot final : public Component {
public:
    /// Such as "1,0,1,0.5".
    std::string GetCurStateString() const;
    void SetStateString(std::string_view text);

private:
    void Awake() override;

    std::vector<Toggle*> m_AutoToggle;
    Slider* m_UseTimingSlider = nullptr;
};

using PrincessAutoSkillSlot = CharAutoSkillSlot;

/// "1" or "0" for each, between commas.
std::string TogglesText(const std::vector<Toggle*>& toggles);
/// A toggle whose element is missing or no number stays as it is.
void SetToggles(const std::vector<Toggle*>& toggles, std::string_view text);

}  // namespace crownlane
