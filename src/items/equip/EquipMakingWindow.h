#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "frame/Window.h"
#include "tables/data/TableEnums.h"

namespace crownlane {

class EquipSlot;
class ItemSlot;
class Label;
struct MaterialMixTable;

/// One slot's tiers: the tier shown with its buffs, and the materials of the tier that the make button makes.
class EquipMakingWindow : public Component {
public:
    void OpenWindow(ArmyType armyType, int slot);
    void UpdateWindow();
    void ClickPreEquip();
    void ClickNextEquip();
    void ClickMakeBtn();
    void EmptyAllResourceSlot();
    void CloseWindow();

    ArmyType m_SelectedArmyType = ArmyType::Knight;
    int m_SelectedEquipSlotIndex = 0;
    /// The player's tier of the slot, -1 when nothing is owned.
    int m_DefaultArrayIndex = -1;
    int m_CurDisplayArrayIndex = 0;
    const MaterialMixTable* m_pTopItemMIX = nullptr;
    const MaterialMixTable* m_pBottomItemMIX = nullptr;
    bool m_isFirstEquip = false;

private:
    void Awake() override;
    void ShowMaterials();
    void ShowMakeButton();

    EquipSlot* m_EquipSlot = nullptr;
    std::array<ItemSlot*, 3> m_ResourceSlots{};
};

/// One side of the upgrade confirmation: a piece with its name and buffs.
class EqipUpgradeSlot : public Component {
public:
    void SetData(const MaterialMixTable* recipe);

    const MaterialMixTable* m_pMIX = nullptr;

private:
    void Awake() override;

    EquipSlot* m_EquipSlot = nullptr;
    Label* m_ItemNameLabel = nullptr;
    std::array<Label*, 5> m_EffectsLabel{};
};

/// Asks before a piece is upgraded, showing it before and after with the gold that the upgrade costs.
class EquipMakingPopUpWindow : public Window {
public:
    EquipMakingPopUpWindow() : Window("EquipMakingPopUpWindow") {}

    void InitGUI() override;
    void OpenWindow(const MaterialMixTable& before, const MaterialMixTable& after);
    void ClickOK();

    EqipUpgradeSlot* m_EquipSlot_Before = nullptr;
    EqipUpgradeSlot* m_EquipSlot_After = nullptr;
    Label* m_NeedGoldLabel = nullptr;

private:
    using Window::OpenWindow;
};

}  // namespace crownlane
