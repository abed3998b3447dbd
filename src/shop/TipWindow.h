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

    void OpenPvpTipWindow() { OpenWindow(TipType::Pvp); }
    void OpenAzitTipWindow() { OpenWindow(TipType::Azit); }
    void OpenFarmTipWindow() { OpenWindow(TipType::Farm); }
    // These replay their window's tutorial talk instead.
    void OpenLogbridgeTipWindow();
    void OpenRaidTipWindow();
    void OpenInnTipWindow();
    void OpenPWChestTipWindow();
    void OpenEquipTipWindow();
    void OpenStageListTipWindow();

private:
    using Window::OpenWindow;
};

}  // namespace crownlane
