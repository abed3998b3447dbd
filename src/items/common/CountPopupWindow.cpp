/*
 * Keeps the chosen count of a pop-up between its limits and in step with the slider. A derived
 * window calls OpenOn, which sets the count and calls the derived UpdateWindow to draw it; later
 * slider moves go through ChangeItemCntSlider to the same UpdateWindow.
 */
#include "items/common/CountPopupWindow.h"

#include <algorithm>

#include "base/Format.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "frame/CommonFuctions.h"

namespace crownlane {

namespace {

int Clamped(std::int64_t count) { return static_cast<int>(std::clamp<std::int64_t>(count, 0, 1'000'000'000)); }

}  // namespace

void CountPopupWindow::InitGUI() {
    m_CountLabel = &Find<Label>(m_Ids.m_Count);
    m_CntSlider = &Find<Slider>(m_Ids.m_Slider);
    m_Btn = &Find<Button>(m_Ids.m_Button);
    m_CntSlider->OnChange([this] { ChangeItemCntSlider(); });
}

void CountPopupWindow::OpenOn(int index, std::int64_t owned, std::int64_t most, bool keepWhileOpen) {
    const bool wasVisible = m_isVisible;
    // With 30 owned and at most 12 allowed, the count starts at 30 and is cut to 12 below. A kept
    // count is cut too when the limit has dropped.
    if (!wasVisible || (!keepWhileOpen && index != m_iOldMITIndex)) m_CurSellCnt = Clamped(owned);
    m_iOldMITIndex = index;
    const int upper = Clamped(std::min(owned, most));
    m_CurSellCnt = std::min(m_CurSellCnt, upper);
    m_Btn->SetEnabled(upper > 0);
    m_CntSlider->SetActive(upper > 1);
    if (upper > 0) {
        m_CntSlider->SetSteps(upper);
        m_CntSlider->SetCount(m_CurSellCnt);
    } else {
        m_CurSellCnt = 0;
    }
    UpdateWindow();
    CommonFuctions::ActiveSubBtnState(*m_Btn);
    if (!wasVisible) Window::OpenWindow();
}

// Setting the slider from code tells nobody, so every change that arrives here is the player's.
void CountPopupWindow::ChangeItemCntSlider() {
    // Keeps a slider reading of 0 from becoming the chosen count.
    m_CurSellCnt = std::max(1, m_CntSlider->Count());
    UpdateWindow();
}

}  // namespace crownlane
