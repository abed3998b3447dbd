#pragma once

#include "engine/scene/Component.h"

namespace crownlane {

class Label;
class Node;
class SpecialWeaponSlot;
struct SpecialWeaponTable;

/// An owned weapon in the list, or the weapon of the hero shown.
enum class WeaponExplainSlotType { None, SettingList, Setting };

/// A special weapon with its name, effect and buttons, on the layout of its name. It stands on what a rune row does.
class WeaponExplainSlot : public Component {
public:
    /// Takes a position in SWT, or -1 for none.
    void SetData(int weaponIndex);
    void UpdateWindow();
    /// Sets a listed weapon on the hero, or asks whether to take the hero's off.
    void ClickCommonBtn() const;
    void ClickEnchantBtn() const;
    void ClickExtractBtn() const;
    /// The board that every enchant level of this weapon's category shares.
    void ClickWeaponNoticeBtn() const;

    WeaponExplainSlotType m_WeaponExplainSlotType = WeaponExplainSlotType::None;
    int m_iSpecialWeaponIndex = -1;
    const SpecialWeaponTable* m_pSpecialWeaponTable = nullptr;

    SpecialWeaponSlot* m_SpecialWeaponSlot = nullptr;
    /// The weapon's name and effect, named as on a rune row.
    Label* m_RuneNameLabel = nullptr;
    Label* m_RuneExplainLabel = nullptr;
    /// The caption of the main button: set or take off.
    Label* m_RuneBtnLabel = nullptr;
    Node* m_BtnObj = nullptr;

private:
    void Awake() override;
    /// Whether the hero shown may carry it.
    bool FitsHero() const;
};

/// The explanation of the rune of the weapon's effect, filled with the weapon's value.
std::string WeaponEffectText(const SpecialWeaponTable& weapon);

}  // namespace crownlane
