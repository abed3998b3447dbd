/*
 * Looks after the heroes in the inn: its room, their locks and storage, skill levels and passives.
 * Most handlers find an owned hero, check its state, charge the account and then change the hero.
 * The two passive resets share ClearPassive and differ only in how they collect the cost it
 * returns.
 */
#include <algorithm>

#include "server/core/Commands.h"
#include "server/tables/HeroKind.h"
#include "tables/data/InnRules.h"

namespace crownlane::server {
namespace {

Reply ExpandInn(Call& call) {
    Account& account = call.account;
    Require(account.m_AddInnSlot < kMaxInnExpansions);
    // The price depends on the expansions bought so far, so it is paid before the counter goes up.
    account.Pay(Currency::Ruby, InnExpansionPrice(account.m_AddInnSlot));
    ++account.m_AddInnSlot;
    return Row("", account.Rubies(), account.m_AddInnSlot);
}

Reply SetCharLock(Call& call) {
    Hero& hero = call.OwnedHero("UniqueIndex");
    // A stored hero has to leave storage through SetCharStore first, or a change of lock would
    // take it out unnoticed.
    Require(hero.m_Lock != Hero::kStored);
    hero.m_Lock = call.Int("isLock", Hero::kFree, Hero::kLocked);
    return Row("", hero.m_UniqueIndex, hero.m_Lock);
}

Reply SetCharStore(Call& call) {
    Hero& hero = call.OwnedHero("UniqueIndex");
    // Leaving storage makes a hero locked and not free; SetCharLock can free it afterwards.
    hero.m_Lock = call.Int("isLock", Hero::kLocked, Hero::kStored);
    return Row("", hero.m_UniqueIndex, hero.m_Lock);
}

Reply SkillLevelUp(Call& call) {
    Hero& hero = call.OwnedHero("TargetCharUniqueIndex");
    const int step = call.Int("LevelUpValue");
    // The new level must stay below the limit: if that were 100, level 89 could still gain 10, but
    // level 90 could not.
    Require((step == 1 || step == 10) && hero.m_SkillLevel + step < kSkillLevelLimit);
    const std::int64_t price = call.tables.Get_SLU_NeedPrice(hero.m_SkillLevel, hero.m_SkillLevel + step);
    // A second press that was priced before the first was answered must not cost more than the player saw.
    Require(call.Long("NeedPrice") == price);
    call.account.Pay(Currency::Gold, price);
    hero.m_SkillLevel += step;
    return Row("", hero.m_UniqueIndex, hero.m_SkillLevel, call.account.Gold());
}

Reply PassiveOpen(Call& call) {
    Hero& hero = call.OwnedHero("UniqueIndex");
    // The grade that the hero's kind starts with decides, so raising the hero opens no further
    // passives.
    const int bornGrade = KindOf(call, hero).m_DefaultGrade;
    std::vector<const PassiveTable*> choices;
    std::ranges::copy_if(call.tables.m_PSV.Records(), std::back_inserter(choices),
                         [=](const PassiveTable* passive) { return passive->m_iCharDefaultGrade <= bornGrade; });
    // Checked before the rubies are taken. A hero holds one passive at a time, so an old one must
    // be reset first, and Pick needs a choice.
    Require(bornGrade >= kFirstPassiveGrade && hero.m_Passive == Hero::kNone && !choices.empty());
    call.account.Pay(Currency::Ruby, kPassiveOpenRubies);
    hero.m_Passive = call.random.Pick(choices)->m_iIndex;
    return Row("", hero.m_UniqueIndex, hero.m_Passive, call.account.Rubies());
}

/// Takes the hero's passive away, and tells what that costs.
PassiveResetCost ClearPassive(const Call& call, Hero& hero) {
    // No cost means that this kind of hero cannot be reset. The caller must collect the cost that
    // is returned, as nothing is charged here.
    const std::optional<PassiveResetCost> cost = PassiveResetCostOf(KindOf(call, hero), call.tables);
    Require(cost && hero.m_Passive != Hero::kNone);
    hero.m_Passive = Hero::kNone;
    return *cost;
}

Reply PassiveReset(Call& call) {
    Hero& hero = call.OwnedHero("UniqueIndex");
    const PassiveResetCost cost = ClearPassive(call, hero);
    // This reset is paid in pieces of the card that the cost names.
    call.account.m_Belongings.m_CardPieces.Take(cost.m_CardIndex, cost.m_Pieces);
    return Row("", hero.m_UniqueIndex, cost.m_CardIndex, cost.m_Pieces);
}

Reply PassiveRubyReset(Call& call) {
    Hero& hero = call.OwnedHero("UniqueIndex");
    const PassiveResetCost cost = ClearPassive(call, hero);
    // The same number of pieces is priced in rubies: 20 pieces at 3 rubies each would cost 60.
    call.account.Pay(Currency::Ruby, cost.m_Pieces * kRubiesPerResetPiece);
    return Row("", hero.m_UniqueIndex, cost.m_CardIndex, call.account.Rubies());
}

}  // namespace

void AddInnCommands(Commands& commands) {
    commands.m_Game["expandinn"] = ExpandInn;
    commands.m_Game["setcharlock"] = SetCharLock;
    commands.m_Game["setcharstore"] = SetCharStore;
    commands.m_Game["skilllevelup"] = SkillLevelUp;
    commands.m_Game["passiveopen"] = PassiveOpen;
    commands.m_Game["passivereset"] = PassiveReset;
    commands.m_Game["passiverubyreset"] = PassiveRubyReset;
}

}  // namespace crownlane::server
