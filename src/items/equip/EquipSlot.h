#pragma once

#include "engine/scene/Component.h"
#include "tables/data/TableEnums.h"

namespace crownlane {

class Label;
class Sprite;
struct MaterialMixTable;

/// Where an equipment cell stands; only a slot of the slot window answers a tap.
enum class EqipSlotOpenType { EquipSlot, EquipExplain, EquipUpgradeWindow, EquipMakeCommonRewardWindow, EquipAlbum };

/// A piece of equipment or a costume in its frame, on an `<equipSlot>`. Other windows fill its parts themselves.
class EquipSlot : public Component {
public:
    /// A null recipe leaves the cell empty.
    void SetData(const MaterialMixTable* recipe, EqipSlotOpenType type, ArmyType armyType, int slot);
    void UpdateWindow();
    void ClickBtn() const;

    const MaterialMixTable* m_pMIX = nullptr;
    EqipSlotOpenType m_EqipSlotOpenType = EqipSlotOpenType::EquipExplain;
    ArmyType m_ArmyType = ArmyType::Knight;
    int m_iSlotIndex = -1;
    Sprite* m_StarSprite = nullptr;
    Sprite* m_ItemImageSprite = nullptr;
    Label* m_ItemCntLabel = nullptr;
    Sprite* m_GradeBG = nullptr;
    Label* m_ItemNameLabel = nullptr;
    Node* m_SelectFrameObj = nullptr;

private:
    void Awake() override;
};

}  // namespace crownlane
