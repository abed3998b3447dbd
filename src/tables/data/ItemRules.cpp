/*
 * Prices materials by how rarely they drop and looks up the next enchant level of a rune or weapon
 * with the record of that step. Both step functions first ask whether a next level exists, so a
 * null answer stands for the top level and for a gap in the tables alike.
 */
#include "tables/data/ItemRules.h"

#include "base/Numbers.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {

std::int64_t MaterialUnitSellPrice(int basePrice, float dropPercent) {
    // The negated test also turns away NaN, which `dropPercent <= 0` would let through.
    if (!(dropPercent > 0)) return 0;
    // A base price of 50 at a 20 percent drop gives 100 / 20 * 50 = 250.
    return ToLong(100 / dropPercent * static_cast<float>(basePrice));
}

const RuneTable* NextRune(const GameTableManager& tables, const RuneTable& rune) {
    if (rune.iEnchant >= kRuneMaxEnchant) return nullptr;
    return tables.Find_NextEnchat_RNT_Table(rune.RuneEffects, rune.RuneGrade, rune.iEnchant + 1);
}

const EnchantPercentTable* RuneEnchantStep(const GameTableManager& tables, const RuneTable& rune) {
    if (!NextRune(tables, rune)) return nullptr;
    // Rune grades count from 1 and this key from 0.
    return tables.Find_REP_Table(rune.RuneGrade - 1, rune.iEnchant + 1);
}

const SpecialWeaponTable* NextWeapon(const GameTableManager& tables, const SpecialWeaponTable& weapon) {
    if (weapon.m_iEnchant >= kWeaponMaxEnchant) return nullptr;
    return tables.Find_NextEnchat_SWT_Table(weapon.m_iCategory, weapon.m_iEnchant + 1);
}

const EnchantPercentTable* WeaponEnchantStep(const GameTableManager& tables, const SpecialWeaponTable& weapon) {
    if (!NextWeapon(tables, weapon)) return nullptr;
    return tables.Find_WEP_Table(0, weapon.m_iEnchant + 1);
}

}  // namespace crownlane
