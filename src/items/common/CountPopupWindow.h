#pragma once

#include <cstdint>

#include "frame/Window.h"

namespace crownlane {

class Button;
class Label;
class Slider;

/// A pop-up that asks how many of one thing to spend: extraction, refining and the sales. The slider counts from 1
/// to the most allowed, and is hidden when that is 1 or less; at 0 the button is disabled and the count is 0.
class CountPopupWindow : public Window {
public:
    void InitGUI() override;
    void ChangeItemCntSlider();
    /// Draws the count and what it costs or gives.
    virtual void UpdateWindow() = 0;

    int m_CurSellCnt = 0;
    /// The index of the thing shown last; -1 before the first.
    int m_iOldMITIndex = -1;

protected:
    struct Ids {
        int m_Count;
        int m_Slider;
        int m_Button;
    };
    CountPopupWindow(std::string layout, Ids ids) : Window(std::move(layout)), m_Ids(ids) {}

    /// Opens, or redraws while open, for the thing of that index: the count starts at `owned`, and is cut to `most`.
    /// It is kept while the pop-up stays open on the same thing, or on any thing when `keepWhileOpen`.
    void OpenOn(int index, std::int64_t owned, std::int64_t most, bool keepWhileOpen = false);

    Label* m_CountLabel = nullptr;
    Slider* m_CntSlider = nullptr;
    Button* m_Btn = nullptr;

private:
    using Window::OpenWindow;

    Ids m_Ids;
};

}  // namespace crownlane
