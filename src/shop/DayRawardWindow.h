#pragma once

#include <array>

#include "frame/Window.h"

namespace crownlane {

class DayRewardSlot;

/// The calendar of login rewards. It only shows them: the login has paid today's already.
class DayRawardWindow : public Window {
public:
    DayRawardWindow() : Window("DayRawardWindow") {}

    void InitGUI() override;
    /// `today` is the place in the sequence that gets its stamp now.
    void OpenWindow(int today);
    void UpdateList(int today);

private:
    using Window::OpenWindow;

    std::array<DayRewardSlot*, 10> m_SlotList{};
};

}  // namespace crownlane
