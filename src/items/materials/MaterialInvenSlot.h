#pragma once

#include <cstdint>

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

/// What the bag offers for one piece of a material of that grade.
std::int64_t UnitSellPrice(int grade);

/// The cell of the lists of materials, on the layout of its name. It shows weapons, runes and card pieces too, which
/// their list dresses up as materials.
class MaterialInvenSlot : public Component {
public:
    void SetData(const MaterialItemTable& item, MaterialInvenSlotOpenType type);
    void UpdateWindow();
    /// Opens what the bag does with the item: refining for ore, the sale for the rest.
    void ClickBtn() const;

    const MaterialItemTable* m_pMIT = nullptr;
    MaterialInvenSlotOpenType m_MaterialInvenSlotOpenType = MaterialInvenSlotOpenType::Inven;

private:
    void Awake() override;
    void ShowPicture() const;
    /// Only the farm's layouts have labels for it.
    void ShowHarvest(std::int64_t unitPrice) const;
};

}  // namespace crownlane
