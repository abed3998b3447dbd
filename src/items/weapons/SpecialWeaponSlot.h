#pragma once

#include "engine/scene/Component.h"

namespace crownlane {

class Label;
class Sprite;
struct SpecialWeaponTable;

/// A special weapon's icon with its name and class, on a `<weaponSlot>`.
class SpecialWeaponSlot : public Component {
public:
    /// A null weapon leaves the cell empty.
    void SetData(const SpecialWeaponTable* weapon);

    const SpecialWeaponTable* m_pSWT = nullptr;
    Sprite* m_ItemImageSprite = nullptr;
    Label* m_ItemCntLabel = nullptr;
    Label* m_EnchantLabel = nullptr;

private:
    void Awake() override;
};

}  // namespace crownlane
