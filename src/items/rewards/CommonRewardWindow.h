#pragma once

#include <string>

#include "frame/Window.h"

namespace crownlane {

class EquipSlot;
class Label;
class RuneSlot2;
class SpecialWeaponSlot;
class Sprite;

/// Shows one thing just received with a message: an item and its count, a special weapon, a rune, or a piece of
/// equipment or a costume made from a recipe. Each opening shows one of the five views.
class CommonRewardWindow : public Window {
public:
    CommonRewardWindow() : Window("CommonRewardWindow") {}

    void InitGUI() override;
    void OpenRewardWindow(const std::string& message, const std::string& itemName, const std::string& sprite,
                          int count);
    /// An index without a record leaves the cell as it was.
    void OpenWeaponRewardWindow(const std::string& message, int weaponIndex);
    void OpenRuneRewardWindow(const std::string& message, int runeIndex);
    /// A recipe without a record, or of another kind, shows an empty cell.
    void OpenEquipWindow(int recipeIndex);

private:
    using Window::OpenWindow;
    void Show(Node* view, const std::string& message);

    Sprite* m_ImageSprite = nullptr;
    Label* m_ItemName = nullptr;
    Label* m_ItemCntLabel = nullptr;
    Label* m_MessageLabel = nullptr;
    Node* m_RewardRoot = nullptr;
    EquipSlot* m_EqiupSlot = nullptr;
    EquipSlot* m_DressSlot = nullptr;
    SpecialWeaponSlot* m_WeaponSlot = nullptr;
    RuneSlot2* m_RuneSlot = nullptr;
};

}  // namespace crownlane
