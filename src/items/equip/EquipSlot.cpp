/*
 * Draws one piece of equipment in its frame: picture, stars, grade background and name. SetData
 * stores what to show and redraws at once, so a cell can be reused for another recipe or for none.
 * Other classes reach the parts through the public pointers, as the slot window does with the
 * select frame.
 */
#include "items/equip/EquipSlot.h"

#include "base/Format.h"
#include "engine/scene/FindPart.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "frame/Main.h"
#include "items/common/InLanguage.h"
#include "items/equip/EquipWindow.h"
#include "tables/data/ItemRecords.h"

namespace crownlane {

void EquipSlot::Awake() {
    m_StarSprite = &FindPart<Sprite>(GetNode(), "Stars");
    m_ItemImageSprite = &FindPart<Sprite>(GetNode(), "Image");
    m_ItemCntLabel = &FindPart<Label>(GetNode(), "Count");
    m_GradeBG = &FindPart<Sprite>(GetNode(), "Grade");
    m_ItemNameLabel = &FindPart<Label>(GetNode(), "Name");
    m_SelectFrameObj = GetNode().Find("Select");
}

void EquipSlot::SetData(const MaterialMixTable* recipe, EqipSlotOpenType type, ArmyType armyType, int slot) {
    m_pMIX = recipe;
    m_EqipSlotOpenType = type;
    m_ArmyType = armyType;
    m_iSlotIndex = slot;
    UpdateWindow();
}

void EquipSlot::UpdateWindow() {
    // Set on both paths, so a cell that was empty gets its picture back with the next recipe.
    m_ItemImageSprite->GetNode().SetActive(m_pMIX != nullptr);
    if (!m_pMIX) {
        // The stars of what the cell showed before would stay too.
        m_StarSprite->SetSprite("");
        m_ItemCntLabel->SetText("");
        m_GradeBG->SetSprite("");
        m_ItemNameLabel->SetText("");
        return;
    }
    m_StarSprite->SetSprite(Format("ui_star{0:00}", m_pMIX->m_Grade));
    m_ItemImageSprite->SetSprite(m_pMIX->m_ItemImageFileName);
    // Grade 3 gives "box_3grade". The count label is not written on this path and keeps the text
    // it has.
    m_GradeBG->SetSprite(Format("box_{0}grade", m_pMIX->m_Grade));
    m_ItemNameLabel->SetText(InLanguage(m_pMIX->m_ItemName));
}

void EquipSlot::ClickBtn() const {
    // The slot index means something only to the slot window; cells of the other kinds, several of
    // which pass -1, ignore the tap.
    if (m_EqipSlotOpenType == EqipSlotOpenType::EquipSlot) Main::m_EquipSlotWindow->ClickSlot(m_iSlotIndex);
}

}  // namespace crownlane
