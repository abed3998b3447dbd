/*
 * Handles special weapons, which sit either in the player's stock or in the single weapon place of
 * a hero. Setting and removing move one between the two, enchanting replaces the hero's weapon
 * with the record of its next level, and extracting turns stocked weapons into enchant stones. The
 * hero handlers start from MasteredHero, and each handler checks its records before it takes
 * payment.
 */
#include "server/core/Commands.h"
#include "server/items/ItemCalls.h"
#include "server/tables/HeroKind.h"
#include "tables/data/ItemRules.h"

namespace crownlane::server {
namespace {

// A hero without a weapon finds no record and is refused here, so callers need no test of their
// own.
const SpecialWeaponTable& WeaponOf(const Call& call, const Hero& hero) {
    return Found(call.tables.Find_SWT_Table(hero.m_Weapon));
}

Reply SettingSpecialWeapon(Call& call) {
    Hero& hero = MasteredHero(call);
    const SpecialWeaponTable& weapon = Found(call.tables.Find_SWT_Table(call.Int("SelectedWeaponIndex")));
    // The place must be empty, since the write below would lose a weapon already there. The weapon
    // must also fit the army type of the hero's kind.
    Require(hero.m_Weapon == Hero::kNone && weapon.m_ArmyType == KindOf(call, hero).m_ArmyType);
    call.account.m_Belongings.m_Weapons.Take(weapon.m_iIndex);
    hero.m_Weapon = weapon.m_iIndex;
    return Row("", hero.m_UniqueIndex, hero.m_Weapon);
}

Reply RemoveSpecialWeapon(Call& call) {
    Hero& hero = MasteredHero(call);
    const SpecialWeaponTable& weapon = WeaponOf(call, hero);
    call.account.Pay(Currency::Ruby, kRemoveSpecialWeaponPrice);
    // The record belongs to the table and not to the hero, so it still names the weapon after the
    // hero's place is cleared.
    call.account.m_Belongings.m_Weapons.Add(weapon.m_iIndex);
    hero.m_Weapon = Hero::kNone;
    return Row("", hero.m_UniqueIndex, call.account.Rubies(), weapon.m_iIndex);
}

Reply EnchantWeapon(Call& call) {
    Hero& hero = MasteredHero(call);
    const SpecialWeaponTable& weapon = WeaponOf(call, hero);
    const EnchantPercentTable& step = Found(WeaponEnchantStep(call.tables, weapon));
    // Stones and rubies are spent before the roll, so a failed try costs as much as a successful
    // one and leaves the weapon unchanged.
    call.account.Pay(Currency::EnchantStone, step.m_iNeedEnchantStone);
    call.account.Pay(Currency::Ruby, step.m_iNeedJewelCnt);
    // At 25 percent, rolls of 0 to 24 succeed and 25 to 99 fail.
    const bool success = call.random.Range(0, 100) < step.m_iSuccesspercent;
    if (success) hero.m_Weapon = Found(NextWeapon(call.tables, weapon)).m_iIndex;
    return Row("", hero.m_UniqueIndex, hero.m_Weapon, call.account.Rubies(),
               call.account.Balance(Currency::EnchantStone), success ? 1 : 0);
}

Reply ExtractWeapon(Call& call) {
    const SpecialWeaponTable& weapon = Found(call.tables.Find_SWT_Table(call.Int("SpecialWeaponIndex")));
    Counts& weapons = call.account.m_Belongings.m_Weapons;
    // Weapons that heroes carry are not in this stock and cannot be extracted.
    const int count = static_cast<int>(CountOf(call, "extractcnt", weapons[weapon.m_iIndex]));
    call.account.Pay(Currency::Gold, WeaponExtractGold(count));
    weapons.Take(weapon.m_iIndex, count);
    std::int64_t stones = WeaponExtractBonus(weapon.m_iEnchant);
    // Each weapon rolls its own yield, with both limits possible.
    for (int i = 0; i < count; ++i) stones += call.random.Range(kLeastStonesPerWeapon, kMostStonesPerWeapon + 1);
    call.account.Grant(Currency::EnchantStone, stones);
    return Row("", weapon.m_iIndex, weapons[weapon.m_iIndex], call.account.Gold(), stones,
               call.account.Balance(Currency::EnchantStone));
}

}  // namespace

void AddWeaponCommands(Commands& commands) {
    CommandTable& game = commands.m_Game;
    game["settingspecialweapon"] = SettingSpecialWeapon;
    game["removespecialweapon"] = RemoveSpecialWeapon;
    game["enchantweapon"] = EnchantWeapon;
    game["extractweapon"] = ExtractWeapon;
}

}  // namespace crownlane::server
