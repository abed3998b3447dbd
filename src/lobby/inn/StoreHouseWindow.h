#pragma once

#include "lobby/inn/HeroBrowserWindow.h"

namespace crownlane {

/// The heroes that the player has put away. They still take up room at the inn.
class StoreHouseWindow : public HeroBrowserWindow {
public:
    StoreHouseWindow() : HeroBrowserWindow("StoreHouseWindow") {}

    void InitGUI() override;
    void OpenWindow() override;
    void CloseWindow() override;
};

}  // namespace crownlane
