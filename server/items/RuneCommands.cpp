/*
 * Makes runes and moves them between the player's stock and the slots of a hero. A rune is known
 * by its table index: loose ones are counted in m_Runes of the belongings, while a set one stands
 * in a hero's slot and is no longer in the stock. A slot holds such an index, kNone when open, or
 * kLockedSlot until it is bought. The handlers for heroes go through MasteredHero, and those that
 * name a slot use SlotOf to check its state before anything is paid.
 */
#include <algorithm>
#include <span>
#include <vector>

#include "server/core/Commands.h"
#include "server/core/ItemEconomy.h"
#include "server/items/ItemCalls.h"
#include "tables/data/ItemRules.h"

namespace crownlane::server {
namespace {

// Slots are named from 0 to 4 in requests.
constexpr int kRuneSlots = 5;

// Walks the odds as shares of 100, the first for grade 1. With odds of 60, 30 and 10, a roll of 75
// misses the first share, is left with 15, falls below 30 and gives grade 2.
int DrawGrade(Random& random, std::span<const int> odds) {
    int roll = random.Range(0, 100);
    for (size_t grade = 0; grade < odds.size(); ++grade) {
        if (roll < odds[grade]) return static_cast<int>(grade) + 1;
        roll -= odds[grade];
    }
    // Reached when the odds add up to less than 100; the rest of the rolls count as grade 1.
    return 1;
}

/// A rune at +0 of any effect, of a grade drawn by the odds.
const RuneTable& DrawRune(const Call& call, std::span<const int> odds) {
    // The grade is drawn before the rune, so the number of runes that a grade has in the table
    // does not change its odds.
    const int grade = DrawGrade(call.random, odds);
    std::vector<const RuneTable*> kinds;
    for (const RuneTable& rune : call.tables.m_RNT) {
        if (rune.iEnchant == 0 && rune.RuneGrade == grade) kinds.push_back(&rune);
    }
    // A grade without a rune at +0 would leave Pick nothing to choose from.
    Require(!kinds.empty());
    return *call.random.Pick(kinds);
}

/// Makes `count` runes, paid for already, and gives the index of the last.
int MakeRunes(Call& call, int count, std::span<const int> odds) {
    int made = -1;
    for (int i = 0; i < count; ++i) {
        // Each rune gets its own draw of grade and effect, so one batch can mix grades.
        made = DrawRune(call, odds).m_iIndex;
        call.account.m_Belongings.m_Runes.Add(made);
    }
    return made;
}

// Premium runes cost rubies alone; the others cost both rune pieces and gold. It must run before
// MakeRunes, which charges nothing.
void PayForRunes(Call& call, int count, bool premium) {
    if (premium) return call.account.Pay(Currency::Ruby, PremiumRuneRubies(count));
    call.account.m_Belongings.m_Materials.Take(MaterialItemTable::kRunePiece, static_cast<int>(RuneMakePieces(count)));
    call.account.Pay(Currency::Gold, RuneMakeGold(count));
}

// The flag picks the price, the odds and the balance in the reply together, so these cannot drift
// apart between the two commands.
template <bool kPremium>
Reply MakeRune(Call& call) {
    PayForRunes(call, 1, kPremium);
    const int made = MakeRunes(call, 1, kPremium ? kPremiumRuneGradeOdds : kRuneGradeOdds);
    return Row("", made, call.account.Balance(kPremium ? Currency::Ruby : Currency::Gold));
}

template <bool kPremium>
Reply MakeRuneMulti(Call& call) {
    const int count = static_cast<int>(CountOf(call, "MakeCnt", kMostRunesMade));
    // CountOf would let a 1 through, but a single rune belongs to MakeRune. The reply here carries
    // the whole stock, since a batch has no single result.
    Require(count >= 2);
    PayForRunes(call, count, kPremium);
    MakeRunes(call, count, kPremium ? kPremiumRuneGradeOdds : kRuneGradeOdds);
    return Row("", call.account.m_Belongings.m_Runes, count,
               call.account.Balance(kPremium ? Currency::Ruby : Currency::Gold));
}

/// The slot under `key`, whose value must pass the test.
int& SlotOf(const Call& call, Hero& hero, const char* key, bool (*fits)(int)) {
    // The reference points into the hero, so callers change the slot by writing to it.
    int& slot = hero.m_Runes[call.Int(key, 0, kRuneSlots - 1)];
    Require(fits(slot));
    return slot;
}

// Relies on kNone and kLockedSlot both being below zero, as table indexes start at 0 or above.
bool HoldsRune(int slot) { return slot >= 0; }
bool IsLocked(int slot) { return slot == Hero::kLockedSlot; }

Reply SettingRune(Call& call) {
    Hero& hero = MasteredHero(call);
    const RuneTable& rune = Found(call.tables.Find_RNT_Table(call.Int("SelectedRuneIndex")));
    // The first open slot is taken, not one the client names. Locked slots do not match kNone, so
    // a hero with only full and locked slots is refused.
    const auto open = std::ranges::find(hero.m_Runes, Hero::kNone);
    Require(open != hero.m_Runes.end());
    call.account.m_Belongings.m_Runes.Take(rune.m_iIndex);
    *open = rune.m_iIndex;
    return Row("", hero.m_UniqueIndex, hero.m_Runes);
}

Reply RemoveRune(Call& call) {
    Hero& hero = MasteredHero(call);
    int& slot = SlotOf(call, hero, "RemoveSlotIndex", HoldsRune);
    // The grade that the request names is the client's; the price follows the rune itself.
    const RuneTable& rune = Found(call.tables.Find_RNT_Table(slot));
    call.account.Pay(Currency::Ruby, RemoveRunePrice(rune.RuneGrade));
    call.account.m_Belongings.m_Runes.Add(rune.m_iIndex);
    // Emptied last, because the slot is what tells which rune goes back to the stock.
    slot = Hero::kNone;
    return Row("", hero.m_UniqueIndex, hero.m_Runes, call.account.Rubies(), rune.m_iIndex);
}

Reply RuneSlotUnlock(Call& call) {
    Hero& hero = MasteredHero(call);
    // Read here as well as in SlotOf, because the price depends on the slot's position.
    const int place = call.Int("UnlockSlotIndex", 0, kRuneSlots - 1);
    // The test for a locked slot keeps an open one from being paid for twice, and a set rune from
    // being wiped by the write below.
    int& slot = SlotOf(call, hero, "UnlockSlotIndex", IsLocked);
    call.account.Pay(Currency::Gold, RuneSlotUnlockPrice(place));
    slot = Hero::kNone;
    return Row("", hero.m_UniqueIndex, hero.m_Runes, call.account.Gold());
}

Reply EnchantRune(Call& call) {
    Hero& hero = MasteredHero(call);
    int& slot = SlotOf(call, hero, "EnchantRuneSlotIndex", HoldsRune);
    const RuneTable& rune = Found(call.tables.Find_RNT_Table(slot));
    // Found refuses a rune that has no further step, before any cost is taken.
    const EnchantPercentTable& step = Found(RuneEnchantStep(call.tables, rune));
    // Both costs are due whether or not the roll succeeds; a failure leaves the rune as it is.
    call.account.Pay(Currency::EnchantStone, step.m_iNeedEnchantStone);
    call.account.Pay(Currency::Ruby, step.m_iNeedJewelCnt);
    // The roll runs from 0 to 99, so 30 percent succeeds on 0 to 29, 100 always and 0 never.
    const bool success = call.random.Range(0, 100) < step.m_iSuccesspercent;
    if (success) slot = Found(NextRune(call.tables, rune)).m_iIndex;
    return Row("", hero.m_UniqueIndex, hero.m_Runes, call.account.Rubies(),
               call.account.Balance(Currency::EnchantStone), success ? 1 : 0, slot);
}

Reply ExtractRune(Call& call) {
    const RuneTable& rune = Found(call.tables.Find_RNT_Table(call.Int("RuneIndex")));
    Counts& runes = call.account.m_Belongings.m_Runes;
    // Only loose runes count here; a set rune must be removed from its hero first.
    const int count = static_cast<int>(CountOf(call, "extractcnt", runes[rune.m_iIndex]));
    // The grade that the request names is the client's; price and pieces follow the table.
    call.account.Pay(Currency::Gold, RuneExtractGold(rune.RuneGrade, count));
    runes.Take(rune.m_iIndex, count);
    const int pieces = static_cast<int>(RuneExtractPieces(rune.RuneGrade, count));
    Counts& materials = call.account.m_Belongings.m_Materials;
    // These are the same pieces that PayForRunes takes for ordinary runes.
    materials.Add(MaterialItemTable::kRunePiece, pieces);
    return Row("", rune.m_iIndex, runes[rune.m_iIndex], call.account.Gold(), pieces,
               materials[MaterialItemTable::kRunePiece]);
}

}  // namespace

void AddRuneCommands(Commands& commands) {
    CommandTable& game = commands.m_Game;
    game["makerune"] = MakeRune<false>;
    game["makepremiumrune"] = MakeRune<true>;
    game["makerunemulti"] = MakeRuneMulti<false>;
    game["makepremiumrunemulti"] = MakeRuneMulti<true>;
    game["settingrune"] = SettingRune;
    game["removerune"] = RemoveRune;
    game["runeslotunlock"] = RuneSlotUnlock;
    game["enchantrune"] = EnchantRune;
    game["extractrune"] = ExtractRune;
}

}  // namespace crownlane::server
