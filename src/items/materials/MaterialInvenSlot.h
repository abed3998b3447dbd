#pragma once

#include "engine/scene/Component.h"
#include "tables/data/ItemRecords.h"

namespace crownlane {

enum class MaterialInvenSlotOpenType {
    Inven,
    SeedList,
    SelectedSeedSlot,
    Sell,
    RefineResult,
    RuneCreate,
    InvenWeapon,
    InvenRune,
    InvenChar,
};

/// The cell of the lists of materials, on the layout of its name. It shows weapons, runes and card pieces too, which
/// their list dresses up as materials.
class MaterialInvenSlot : public Component {
public:
    void SetData(const MaterialItemTable& item, MaterialInvenSlotOpenType type);
    void UpdateWindow();

    const MaterialItemTable* m_pMIT = nullptr;
    MaterialInvenSlotOpenType m_MaterialInvenSlotOpenType = MaterialInvenSlotOpenType::Inven;

private:
    void ShowPicture() const;
    /// Only the farm's layouts have labels for it.
    void ShowHarvest(int unitPrice) const;
};

}  // namespace crownlane
