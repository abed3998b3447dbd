#pragma once

#include "frame/Window.h"

namespace crownlane {

enum class TipType { Pvp, Logbridge, Raid, Azit, Inn, PWChest, Farm, Equip, StageList };

/// The rules of a mode. A window gets its tip by having a button with the GUI id 1610 plus its `TipType`.
class TipWindow : public Window {
public:
    TipWindow() : Window("TipWindow") {}

    void InitGUI() override;
    void OpenWindow(TipType type);

private:
    using Window::OpenWindow;
    void ClickTip(TipType type);
};

}  // namespace crownlane
