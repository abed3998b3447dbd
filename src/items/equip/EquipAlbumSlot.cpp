/*
 * Switches an album cell between two child nodes by the recipe's owned flag: a nested EquipSlot
 * for an owned piece, a silhouette for the rest. SetData stores the arguments and redraws, and a
 * tap passes an owned recipe on to the info window.
 */
#include "items/equip/EquipAlbumSlot.h"

#include "engine/scene/FindPart.h"
#include "engine/widgets/Sprite.h"
#include "frame/Main.h"
#include "items/equip/EquipAlbumInfoWindow.h"
#include "tables/data/ItemRecords.h"

namespace crownlane {

void EquipAlbumSlot::Awake() {
    Node& root = GetNode();
    m_ShowRoot = root.Find("ShowRoot");
    m_HideRoot = root.Find("HideRoot");
    m_ShowSlot = &m_ShowRoot->Add<EquipSlot>();
    m_Silhouette = &FindPart<Sprite>(root, "Silhouette");
    Handle("ClickBtn", [this] { ClickBtn(); });
}

void EquipAlbumSlot::SetData(const MaterialMixTable* recipe, EqipSlotOpenType type, ArmyType armyType, int slot) {
    m_pMIX = recipe;
    m_EqipSlotOpenType = type;
    m_ArmyType = armyType;
    m_iSlotIndex = slot;
    UpdateWindow();
}

void EquipAlbumSlot::UpdateWindow() {
    // A null recipe counts as not owned, so it shows HideRoot with an empty sprite name.
    const bool owned = m_pMIX && m_pMIX->m_isHave[0];
    m_ShowRoot->SetActive(owned);
    m_HideRoot->SetActive(!owned);
    // A pooled cell would otherwise keep the outline of the piece it showed before.
    m_Silhouette->SetSprite(m_pMIX ? m_pMIX->m_ItemImageFileName : "");
    // For an unowned piece the nested cell keeps its earlier recipe, out of sight under ShowRoot.
    if (owned) m_ShowSlot->SetData(m_pMIX, m_EqipSlotOpenType, m_ArmyType, m_iSlotIndex);
}

void EquipAlbumSlot::ClickBtn() const {
    if (m_pMIX && m_pMIX->m_isHave[0]) Main::m_EquipAlbumInfoWindow->OpenWindow(*m_pMIX);
}

}  // namespace crownlane
