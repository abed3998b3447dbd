#pragma once

#include <array>

#include "frame/Window.h"

namespace crownlane {

class EquipSlot;
class PrincessSkillIconInDressRoom;
struct MaterialMixTable;

/// What an owned piece or costume of the album gives.
class EquipAlbumInfoWindow : public Window {
public:
    EquipAlbumInfoWindow() : Window("EquipAlbumInfoWindow") {}

    void InitGUI() override;
    using Window::OpenWindow;
    void OpenWindow(const MaterialMixTable& recipe);
    void CloseWindow() override;

    const MaterialMixTable* m_pEqip = nullptr;
    EquipSlot* m_EquipSlot = nullptr;

private:
    void ShowCostume(const MaterialMixTable& recipe) const;

    std::array<PrincessSkillIconInDressRoom*, 4> m_SkillIcons{};
};

}  // namespace crownlane
