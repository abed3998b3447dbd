/*
 * Stores the party, decks and pets that the client sends, and sells new entries to elite dungeons.
 * Both deck commands pass through StoreParty, which is strict: one hero that is not owned refuses
 * the call. The full decks go through StoreOwned, which blanks such entries instead. Pets are
 * judged by OwnsPet against the level of their category.
 */
#include <algorithm>

#include "protocol/RequestPacket.h"
#include "server/core/Commands.h"
#include "tables/data/InnRules.h"
#include "tables/data/StageRules.h"

namespace crownlane::server {
namespace {

// A category at level 3 owns its pets up to level 3. An unknown index counts as not owned.
bool OwnsPet(const Call& call, int petIndex) {
    const PetTable* pet = call.tables.Find_PET_Table(petIndex);
    return pet && pet->m_Level <= call.account.m_Belongings.m_PetLevels[pet->m_Category];
}

void StoreParty(Call& call) {
    const std::vector<int> party = call.Ints("ChangeSelectedCharString");
    Require(party.size() == kPartySize);
    for (const int hero : party) {
        // Empty slots may repeat, but a hero may stand in the party only once.
        if (hero != kEmptySlot) Require(call.account.m_Heroes.contains(hero) && std::ranges::count(party, hero) == 1);
    }
    Decks& decks = call.account.m_Decks;
    std::ranges::copy(party, decks.m_Party.begin());
    decks.m_BattleRating = std::max(call.Int("CurBattleRating"), 0);
    // The best rating never falls: after 1200, a rating of 900 changes the current one only.
    decks.m_MaxBattleRating = std::max(decks.m_MaxBattleRating, decks.m_BattleRating);
}

void StorePet(Call& call) {
    const int pet = call.Int("iSelectedPetIndex");
    Require(pet == kEmptySlot || OwnsPet(call, pet));
    call.account.m_Decks.m_Pet = pet;
}

/// A client's decks still name the heroes that it has sold, so what is not owned is dropped and not refused.
template <class Predicate>
void StoreOwned(std::vector<int>& stored, const std::vector<int>& sent, Predicate isOwned) {
    // The entries are written over the stored ones, so the lengths must match. Places are kept: 7,
    // 9 with 9 sold becomes 7 and an empty slot.
    Require(sent.size() == stored.size());
    std::ranges::transform(sent, stored.begin(), [&](int entry) { return isOwned(entry) ? entry : kEmptySlot; });
}

Reply SetSelectedChar(Call& call) {
    StoreParty(call);
    StorePet(call);
    return {};
}

Reply ChangeSelectedChar(Call& call) {
    StoreParty(call);
    Decks& decks = call.account.m_Decks;
    decks.m_Selected = call.Int("CurSelectedDeckIndex", 0, kDeckCount - 1);
    StoreOwned(decks.m_Heroes, call.Ints("Deck"), [&](int hero) { return call.account.m_Heroes.contains(hero); });
    // The inn sends no pets.
    if (call.keys.Find("PetDeck")) {
        StorePet(call);
        StoreOwned(decks.m_Pets, call.Ints("PetDeck"), [&](int pet) { return OwnsPet(call, pet); });
    }
    return {};
}

Reply ResetEliteDungeon(Call& call) {
    const int area = Found(call.tables.Find_WMT_Table(call.Int("WMTIndex"))).m_Index;
    Daily& today = call.account.m_Today;
    // A reset is sold only once the day's entries for this area are used up, and only while resets
    // are left.
    Require(today.m_EliteEntries[area] >= kEliteBossEntriesPerDay && today.m_EliteResets[area] < kEliteResetsPerDay);
    call.account.Pay(Currency::Ruby, kEliteResetRubies);
    today.m_EliteEntries.Set(area, 0);
    today.m_EliteResets.Add(area);
    return Row("", area);
}

}  // namespace

void AddDeckCommands(Commands& commands) {
    commands.m_Game["setselectedchar"] = SetSelectedChar;
    commands.m_Game["changeselectedchar"] = ChangeSelectedChar;
    commands.m_Game["resetelitedungeon"] = ResetEliteDungeon;
}

}  // namespace crownlane::server
