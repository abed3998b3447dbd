/*
 * Runs the commands that sell, feed, upgrade, enchant and evolve heroes, choose the master
 * character and turn card pieces into a hero. Those that improve a hero look it up by its unique
 * index, take the price in resource heroes, feathers or currency, change the hero in place and
 * answer with one row holding the new state. Here heroes leave the roster only through
 * `ConsumeResources`. Some checks come after something has been taken or written, so a refused
 * command counts on its edits being dropped, as `World::Rollback` does.
 */
#include <algorithm>

#include "base/Numbers.h"
#include "server/core/Commands.h"
#include "server/tables/HeroKind.h"
#include "tables/data/GrowthRules.h"
#include "tables/data/LevelRules.h"

namespace crownlane::server {
namespace {

// The request names the one hero to improve under this key, and the heroes to use up under the
// next, read as a list even where a single one is wanted.
constexpr const char* kTargetKey = "TargetCharUniqueIndex";
constexpr const char* kResourceKey = "ResourceCharUniqueIndex";

// The cap depends on the grade as well as the exp, which is why `UpgradeChar` can raise the grade
// of a capped hero and leave its exp alone.
bool IsCapped(const Call& call, const Hero& hero) { return IsAtLevelCap(call.tables, hero.m_Grade, hero.m_Exp); }

/// Takes the request's resources out of the roster. One that is named twice is no longer owned the second time.
std::vector<Hero> ConsumeResources(Call& call, size_t most, const Hero* target = nullptr) {
    const std::vector<int> uniqueIndexes = call.Ints(kResourceKey);
    Require(!uniqueIndexes.empty() && uniqueIndexes.size() <= most);
    std::vector<Hero> resources;
    for (const int uniqueIndex : uniqueIndexes) {
        // Keeps a hero from being used up for its own improvement; callers go on writing to the
        // target after this loop. Selling passes no target.
        Require(!target || uniqueIndex != target->m_UniqueIndex);
        resources.push_back(call.account.ConsumeHero(uniqueIndex));
    }
    return resources;
}

// `front()` is valid because an empty list has been refused by then, and a limit of 1 refuses a
// second hero.
Hero ConsumeResource(Call& call, const Hero& target) { return ConsumeResources(call, 1, &target).front(); }

Reply SellChar(Call& call) {
    std::int64_t gold = 0;
    int rubies = 0;
    // The heroes are already out of the roster when they are priced, so the prices come from the
    // returned copies. Both sums are granted once, after the loop, and the reply gives each
    // balance next to the amount gained.
    for (const Hero& hero : ConsumeResources(call, kMaxResourceHeroes)) {
        const float percent = OptionPercent(call.tables, hero.m_Options, hero.m_OptionValues);
        gold += HeroSaleGold(call.tables, hero.m_Grade, hero.m_Exp, percent);
        rubies += HeroSaleRubies(KindOf(call, hero));
    }
    call.account.Grant(Currency::Gold, gold);
    call.account.Grant(Currency::Ruby, rubies);
    return Row("", call.account.Gold(), gold, call.account.Rubies(), rubies);
}

Hero& TargetBelowCap(const Call& call) {
    Hero& target = call.OwnedHero(kTargetKey);
    Require(!IsCapped(call, target));
    return target;
}

// Adds no more than the room left in the grade: with a maximum of 1000, a hero at 900 given 300
// ends at 1000 and the other 200 are lost. Comparing with the room, not with the sum, also keeps a
// huge `exp` from overflowing.
void AddExp(const Call& call, Hero& hero, int exp) {
    hero.m_Exp += std::min(exp, MaxExpOfGrade(call.tables, hero.m_Grade) - hero.m_Exp);
}

Reply EnchantChar(Call& call) {
    Hero& target = TargetBelowCap(call);
    float exp = 0;
    for (const Hero& food : ConsumeResources(call, kMaxResourceHeroes, &target)) {
        exp += FoodExp(call.tables, food.m_Grade, food.m_Exp);
    }
    // The price follows the whole exp of the food, including what `AddExp` then cuts off at the
    // cap. The sum stays a float until it is added, so fractions from several foods count together
    // and are converted once.
    call.account.Pay(Currency::Gold, FeedingPrice(exp, target.m_Grade));
    AddExp(call, target, ToInt(exp));

    Progress& progress = call.account.m_Progress;
    // The progress keeps the highest exp reached by feeding, with the grade of the hero that
    // reached it. A tie changes nothing, and the master character chosen by `SetMasterChar` stays
    // as it is.
    if (target.m_Exp > progress.m_Exp) {
        progress.m_Exp = target.m_Exp;
        progress.m_MasterGrade = target.m_Grade;
    }
    return Row("", target.m_UniqueIndex, target.m_Exp, call.account.Gold(), progress.m_Exp, progress.m_MasterCharIndex,
               progress.m_MasterGrade, 0);
}

Reply EnchantCharBlackFeather(Call& call) {
    Hero& target = TargetBelowCap(call);
    // The range keeps out zero and negative counts, and feathers beyond those needed to reach the
    // cap. `AddExp` still trims whatever the last feather gives too much.
    const int feathers =
        call.Int("NeedBlackFeatherCnt", 1, BlackFeathersToCap(call.tables, target.m_Grade, target.m_Exp));
    Counts& stones = call.account.m_Belongings.m_SummonStones;
    stones.Take(kBlackFeatherStone, feathers);
    call.account.Pay(Currency::Gold, BlackFeatherPrice(feathers, target.m_Grade));
    AddExp(call, target, feathers * kExpPerBlackFeather);
    return Row("", target.m_UniqueIndex, target.m_Exp, call.account.Gold(), feathers, stones);
}

// Paid in gold, the upgrade also uses up a second hero of the same grade at its own cap; paid in
// rubies, it needs no other hero. A capped hero of grade 2 thus takes another capped grade 2 and
// gold, or rubies alone, and becomes grade 3 with its exp unchanged. A currency other than gold
// would take the ruby branch.
template <Currency kPaidIn>
Reply UpgradeChar(Call& call) {
    Hero& target = call.OwnedHero(kTargetKey);
    Require(target.m_Grade < kHighestGrade && IsCapped(call, target));
    if (kPaidIn == Currency::Gold) {
        const Hero resource = ConsumeResource(call, target);
        Require(resource.m_Grade == target.m_Grade && IsCapped(call, resource));
        // Priced by the grade before the step, so the payment has to stay above the increment.
        call.account.Pay(kPaidIn, GradeUpGoldPrice(call.tables, target.m_Grade));
    } else {
        call.account.Pay(kPaidIn, GradeUpRubyPrice(target.m_Grade));
    }
    ++target.m_Grade;
    return Row("", target.m_UniqueIndex, target.m_Grade, call.account.Balance(kPaidIn));
}

/// Takes the price of an enchant try or an option re-roll, and gives the hero that it is for.
Hero& PayForMastery(Call& call, Currency paidIn) {
    Hero& target = call.OwnedHero(kTargetKey);
    Require(LevelAt(call.tables, target.m_Exp) >= kMasteryLevel);
    // Only the gold price includes a resource hero, which must be of the highest grade; the target
    // itself needs only the level.
    if (paidIn == Currency::Gold) Require(ConsumeResource(call, target).m_Grade == kHighestGrade);
    call.account.Pay(paidIn, paidIn == Currency::Gold ? kMasteryGoldPrice : kMasteryRubyPrice);
    return target;
}

template <Currency kPaidIn>
Reply EnchantLevelChar(Call& call) {
    Hero& target = PayForMastery(call, kPaidIn);
    Require(target.m_EnchantLevel < kMaxEnchantLevel);
    // The chance is that of the level before the try, and a draw below it wins: at 30 percent, 29
    // succeeds and 30 fails. A failed try still costs the full price but never lowers the level.
    const bool success = call.random.Range(0, 100) < EnchantChancePercent(target.m_EnchantLevel);
    if (success) ++target.m_EnchantLevel;
    return Row("", target.m_UniqueIndex, success, target.m_EnchantLevel, call.account.Balance(kPaidIn));
}

// Nothing limits the number of re-rolls except the price, taken again each time.
template <Currency kPaidIn>
Reply EnchantOptionChar(Call& call) {
    Hero& target = PayForMastery(call, kPaidIn);
    target.RollOptions(Hero::kOptionCount, call.tables, call.random);
    return Row("", target.m_UniqueIndex, target.m_Options, target.m_OptionValues, call.account.Balance(kPaidIn));
}

Reply CharDefaultGradeUp(Call& call) {
    Hero& target = call.OwnedHero(kTargetKey);
    const CharTable& kind = KindOf(call, target);
    Require(kind.m_DefaultGrade == kEvolvingGrade);
    // The resource is judged by its kind, through the evolution rule of the target's kind, and not
    // by its grade or level.
    Require(IsEvolutionResource(kind, KindOf(call, ConsumeResource(call, target))));
    call.account.Pay(Currency::Gold, kEvolutionPrice);

    target.m_CharIndex = Found(call.tables.Find_CHT_Table(kind.m_DefaultGradeUpCHTIndex)).m_Index;
    // A hero already above the evolved grade keeps its own. The passive does not carry over to the
    // new kind, and the album entry is what lets `SetMasterChar` accept that kind.
    target.m_Grade = std::max(target.m_Grade, kEvolvedGrade);
    target.m_Passive = Hero::kNone;
    call.account.m_Progress.m_Album.Set(target.m_CharIndex, 1);
    return Row("", target.m_UniqueIndex, target.m_CharIndex, call.account.Gold(), target.m_Grade);
}

Reply SetMasterChar(Call& call) {
    Progress& progress = call.account.m_Progress;
    progress.m_MasterCharIndex = call.Int("CharIndex");
    // The index is written before it is checked against the album, so the refusal must also undo
    // the write.
    Require(progress.m_Album[progress.m_MasterCharIndex] > 0);
    return Row("", progress.m_MasterCharIndex);
}

Reply GetCardChar(Call& call) {
    const CharTable& kind = Found(call.tables.Find_CHT_Table(call.Int("CardIndex")));
    // Table rows that are not heroes are refused, as is a full roster, before any card pieces are
    // taken.
    Require(kind.IsHero() && call.account.FreeHeroSlots() > 0);
    call.account.m_Belongings.m_CardPieces.Take(kind.m_Index, kPiecesPerHero);
    // The reply has no field for options, so the hero starts without any.
    const Hero& hero = call.account.AddHero({.m_CharIndex = kind.m_Index, .m_Grade = kind.m_DefaultGrade});
    return Row("", hero.m_CharIndex, hero.m_UniqueIndex, hero.m_Grade, call.account.Rubies());
}

}  // namespace

// The client picks the currency by the command's name: the gold and ruby names lead to the same
// template.
void AddGrowthCommands(Commands& commands) {
    commands.m_Game.insert({
        {"sellchar", SellChar},
        {"enchantchar", EnchantChar},
        {"enchantcharblackfeather", EnchantCharBlackFeather},
        {"upgradechar", UpgradeChar<Currency::Gold>},
        {"rubyupgradechar", UpgradeChar<Currency::Ruby>},
        {"enchantlevelchar", EnchantLevelChar<Currency::Gold>},
        {"rubyenchantlevelchar", EnchantLevelChar<Currency::Ruby>},
        {"enchantoptionchar", EnchantOptionChar<Currency::Gold>},
        {"rubyenchantoptionchar", EnchantOptionChar<Currency::Ruby>},
        {"chardefaultgradeup", CharDefaultGradeUp},
        {"setmasterchar", SetMasterChar},
        {"getcardchar", GetCardChar},
    });
}

}  // namespace crownlane::server
