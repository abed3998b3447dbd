#pragma once

#include "engine/scene/Component.h"
#include "items/equip/EquipSlot.h"

namespace crownlane {

/// A cell of the equipment album: the piece in its frame when owned, its silhouette otherwise.
class EquipAlbumSlot : public Component {
public:
    void SetData(const MaterialMixTable* recipe, EqipSlotOpenType type, ArmyType armyType, int slot);
    void UpdateWindow();
    /// Only an owned piece opens its details.
    void ClickBtn() const;

    const MaterialMixTable* m_pMIX = nullptr;
    EqipSlotOpenType m_EqipSlotOpenType = EqipSlotOpenType::EquipAlbum;
    ArmyType m_ArmyType = ArmyType::Knight;
    int m_iSlotIndex = -1;
    /// The owned look, which draws the piece as every equipment cell does.
    EquipSlot* m_ShowSlot = nullptr;
    Node* m_ShowRoot = nullptr;
    Node* m_HideRoot = nullptr;

private:
    void Awake() override;

    Sprite* m_Silhouette = nullptr;
};

}  // namespace crownlane
