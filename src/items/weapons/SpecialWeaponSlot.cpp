/*
 * Draws a weapon's icon, its name with its class, and its enchant level; a null weapon hides the
 * icon and blanks both labels.
 */
#include "items/weapons/SpecialWeaponSlot.h"

#include "base/Format.h"
#include "engine/scene/FindPart.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "frame/ErrorList.h"
#include "frame/Text.h"
#include "items/common/InLanguage.h"
#include "tables/data/HeroRecords.h"

namespace crownlane {

void SpecialWeaponSlot::Awake() {
    m_ItemImageSprite = &FindPart<Sprite>(GetNode(), "Image");
    m_ItemCntLabel = &FindPart<Label>(GetNode(), "Count");
    m_EnchantLabel = &FindPart<Label>(GetNode(), "Enchant");
}

void SpecialWeaponSlot::SetData(const SpecialWeaponTable* weapon) {
    m_pSWT = weapon;
    m_ItemImageSprite->GetNode().SetActive(weapon != nullptr);
    if (!weapon) {
        m_ItemCntLabel->SetText("");
        m_EnchantLabel->SetText("");
        return;
    }
    // The class names must stand one after another in Text, starting at ArmyKnight and in the
    // order of ArmyType, since the enum value is the offset.
    const std::string army = FormatText(Text::ArmyKnight + static_cast<int>(weapon->m_ArmyType));
    m_ItemCntLabel->SetText(Format("{0} ({1})", InLanguage(weapon->m_Name), army));
    m_ItemImageSprite->SetSprite(weapon->m_IconFileName);
    // Level 3 reads +3, and level 0 shows nothing.
    m_EnchantLabel->SetText(weapon->m_iEnchant > 0 ? Format("+{0}", weapon->m_iEnchant) : "");
}

}  // namespace crownlane
