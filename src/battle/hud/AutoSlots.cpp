/*
 * Turns the toggles and the slider of the auto settings into text and back. The slots find their
 * widgets in Awake, so the text functions work only after it. A tap on a StageAutoSlot goes to the
 * auto window, which compares and sends all its settings, not just that toggle.
 */
#include "battle/hud/AutoSlots.h"

#include "base/Parse.h"
#include "battle/hud/AutoWindow.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"
#include "frame/Main.h"

namespace crownlane {

void StageAutoSlot::Awake() {
    m_AutoToggle = GetNode().FindBelow<Toggle>();
    m_AutoToggle->OnClick([this] { ClickBtn(); });
}

void StageAutoSlot::ClickBtn() { Main::m_AutoWindow->ClickSaveBtn(); }

void StageAutoRepeatSlot::Awake() {
    StageAutoSlot::Awake();
    m_AutoRepeatProgress = GetNode().FindBelow<Gauge>();
}

void CharAutoSkillSlot::Awake() {
    m_AutoToggle = GetNode().AllBelow<Toggle>();
    m_UseTimingSlider = GetNode().FindBelow<Slider>();
}

std::string CharAutoSkillSlot::GetCurStateString() const {
    return Format("{0},{1}", TogglesText(m_AutoToggle), static_cast<float>(m_UseTimingSlider->Value()));
}

void CharAutoSkillSlot::SetStateString(std::string_view text) {
    SetToggles(m_AutoToggle, text);
    // The timing follows the toggles: with three of them, "1,0,1,0.5" sets the slider from element
    // 3, and "1,0,1" leaves it alone.
    const auto elements = Split(text, ',');
    if (elements.size() <= m_AutoToggle.size()) return;
    if (const auto timing = ParseFloat(elements[m_AutoToggle.size()])) m_UseTimingSlider->SetValue(*timing);
}

std::string TogglesText(const std::vector<Toggle*>& toggles) {
    std::vector<int> flags;
    for (const Toggle* toggle : toggles) flags.push_back(toggle->IsOn());
    return Join(flags, ",");
}

void SetToggles(const std::vector<Toggle*>& toggles, std::string_view text) {
    const auto elements = Split(text, ',');
    // Stops at the shorter list, so a timing after the last toggle is not read as a flag.
    for (size_t i = 0; i < std::min(toggles.size(), elements.size()); ++i) {
        if (const auto flag = ParseInt(elements[i])) toggles[i]->SetOn(*flag == 1);
    }
}

}  // namespace crownlane
