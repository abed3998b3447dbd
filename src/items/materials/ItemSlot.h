#pragma once

#include "engine/scene/Component.h"

namespace crownlane {

class Label;
class Sprite;
struct MaterialItemTable;
struct StageStateTable;

enum class ItemSlotOpenType { StageList, MakingPopUp, StageResult };

/// One material as an icon with a count. Add it to the node of an `<itemSlot>`, or of the layout "ItemSlot".
class ItemSlot : public Component {
public:
    /// A null item empties the cell. `value` is the count that a recipe needs, or that a stage dropped.
    void SetData(const MaterialItemTable* item, ItemSlotOpenType type, int value = -1);
    void UpdateWindow();
    /// Offers to enter the first stage that drops the item.
    void ClickMITShortCut();
    StageStateTable* FindMITFirstStage() const;

    const MaterialItemTable* m_pMIT = nullptr;
    ItemSlotOpenType m_ItemSlotOpenType = ItemSlotOpenType::StageList;
    int m_TempValue = -1;

private:
    void Awake() override;

    Sprite* m_GradeBG = nullptr;
    Sprite* m_ItemImageSprite = nullptr;
    Label* m_ItemCntLabel = nullptr;
    // A layout may lack these.
    Label* m_ItemNameLabel = nullptr;
    Node* m_MITShorCutBtn = nullptr;
};

}  // namespace crownlane
