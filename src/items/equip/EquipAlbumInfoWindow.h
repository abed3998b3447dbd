/*
 * Declares the window that shows one recipe of the album, handed in by reference when it opens,
 * through labels, an equipment cell and skill icons.
 */
#pragma once

#include <array>

#include "frame/Window.h"

namespace crownlane {

class EquipSlot;
class Label;
class PrincessSkillIconInDressRoom;
struct MaterialMixTable;

/// What an owned piece or costume of the album gives.
class EquipAlbumInfoWindow : public Window {
public:
    EquipAlbumInfoWindow() : Window("EquipAlbumInfoWindow") {}

    void InitGUI() override;
    using Window::OpenWindow;
    // The using-declaration above keeps the base overload callable; this one would otherwise hide
    // it.
    void OpenWindow(const MaterialMixTable& recipe);
    void CloseWindow() override;

    const MaterialMixTable* m_pEqip = nullptr;
    Label* m_EqipName = nullptr;
    EquipSlot* m_EquipSlot = nullptr;
    Label* m_ExpLabel = nullptr;
    Label* m_EquipEffectLabel = nullptr;

private:
    void ShowCostume(const MaterialMixTable& recipe) const;

    Label* m_MPLabel = nullptr;
    Label* m_HPLabel = nullptr;

    // The braces start the four pointers as null.
    std::array<PrincessSkillIconInDressRoom*, 4> m_SkillIcons{};
};

}  // namespace crownlane
