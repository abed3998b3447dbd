/*
 * Manages the party's slots and moves them to and from the stored decks, which lie one after
 * another in a flat list. Loaded slots point at the roster's own heroes, so a battle point that
 * the roster updates is the one summed here. Choosing a mode only sets the current deck index;
 * GetCurDeckString and GetCurPetDeckString then write the party and the pet into that deck before
 * they turn all decks into text. The mode must therefore be chosen before saving.
 */
#include <algorithm>

#include "base/Numbers.h"
#include "base/Parse.h"
#include "frame/Main.h"
#include "frame/ShowText.h"
#include "net/UserData.h"
#include "protocol/WireText.h"
#include "tables/Char4Infos.h"
#include "tables/CharacterManager.h"
#include "tables/data/HeroRecords.h"
#include "tables/data/StageType.h"

namespace crownlane {
namespace {

// Maps a mode to its deck index. Day dungeons take 9 + subIndex, so subIndex 2 gives deck 11, and
// 0 to 6 stay below the guild boss at 16. Modes without a deck of their own share 0. The result is
// not checked against the number of decks here; the methods that index with it do that.
int DeckOf(StageType type, int subIndex) {
    switch (type) {
        case StageType::Normal: return kFirstAreaDeck + subIndex;
        case StageType::InfinityDungeon: return 1;
        case StageType::LogBridge: return 2;
        case StageType::PVP: return 3;
        case StageType::Azit:
        case StageType::TestAzit: return 4;
        case StageType::Raid: return 5;
        case StageType::PrivateAzit: return 6;
        case StageType::Server5WinBattle: return 7;
        case StageType::TestTower: return 8;
        case StageType::DayDungeon: return 9 + subIndex;
        case StageType::GuildBoss: return 16;
        case StageType::RubyDungeon: return 17;
        case StageType::MaxDPSBattle: return 18;
        case StageType::AvgDPSBattle: return 19;
        case StageType::WorldBoss: return 110;
        case StageType::ServerBattle: break;
    }
    return 0;
}

template <class Predicate>
HeroPtr FindMember(const Party& party, Predicate matches) {
    // Empty slots are tested first, so predicates may dereference the hero.
    const auto found = std::ranges::find_if(party, [&matches](const HeroPtr& hero) { return hero && matches(*hero); });
    return found == party.end() ? nullptr : *found;
}

}  // namespace

// The check covers the slot being filled too, so a hero that already stands there is refused as
// well.
void CharacterManager::SetCharacter(int slot, const HeroPtr& hero, bool check) {
    const auto clashes = [&hero](const CharInvenData& member) {
        return member.m_CharIndex == hero->m_CharIndex || member.m_UniqueIndex == hero->m_UniqueIndex;
    };
    if (check && hero && FindMember(m_MYChars, clashes)) return ShowText(Text::SameHeroInParty);
    m_MYChars.at(slot) = hero;
}

void CharacterManager::SetCharacterEx(int slot, const HeroPtr& hero, bool check) {
    // The same hero is no twin of itself, which lets it move between slots while a second hero of
    // its kind is refused.
    const auto isTwin = [&hero](const CharInvenData& member) {
        return member.m_CharIndex == hero->m_CharIndex && member.m_UniqueIndex != hero->m_UniqueIndex;
    };
    if (check && hero && FindMember(m_MYChars, isTwin)) return ShowText(Text::SameHeroInParty);

    // Copied first, because `hero` may be one of the slots.
    const HeroPtr moved = hero;
    for (HeroPtr& member : m_MYChars) {
        // The slot's occupant takes the place that the moved hero leaves. Putting C into slot 0 of
        // A, B, C gives slot 2 to A, and the line after the loop gives slot 0 to C. A null hero
        // skips this and just clears the slot.
        if (moved && member && member->m_UniqueIndex == moved->m_UniqueIndex) member = m_MYChars.at(slot);
    }
    m_MYChars.at(slot) = moved;
    if (check) m_OnPartyChanged();
}

HeroPtr CharacterManager::GetCharacter(int slot) const { return InRange(slot, m_MYChars) ? m_MYChars[slot] : nullptr; }

bool CharacterManager::isDeckEmpty() const { return m_MYChars == Party{}; }

bool CharacterManager::isExistSelectedChar(int uniqueIndex) const {
    return FindMember(m_MYChars, [=](const CharInvenData& hero) { return hero.m_UniqueIndex == uniqueIndex; }) !=
           nullptr;
}

HeroPtr CharacterManager::GetArmyTypeCharInMyChars(ArmyType armyType) const {
    return FindMember(m_MYChars, [=](const CharInvenData& hero) { return hero.pCHT->m_ArmyType == armyType; });
}

int CharacterManager::GetCharAverageLevel() const {
    int highest = 0;
    for (const HeroPtr& hero : m_MYChars) {
        if (hero) highest = std::max(highest, GetLevel(hero->m_CurExp));
    }
    return highest;
}

// Negative entries do not count, but 0 does: 3, -1, 0 makes two runes.
int CharacterManager::GetUseRuneCnt() const {
    std::ptrdiff_t count = 0;
    for (const HeroPtr& hero : m_MYChars) {
        if (hero) count += std::ranges::count_if(hero->m_RuneIndexes, [](int rune) { return rune >= 0; });
    }
    return static_cast<int>(count);
}

void CharacterManager::AddExpCurSelectedChars(int exp) {
    UserInfo& user = Main::m_UserData->m_UserInfo;
    for (const HeroPtr& hero : m_MYChars) {
        if (!hero) continue;
        // Added in double, since the sum of two ints could overflow before the cap applies.
        const int total = ToInt(static_cast<double>(hero->m_CurExp) + exp);
        // Capped by the hero's grade: 900 + 200 under a cap of 1000 stays at 1000.
        hero->m_CurExp = std::min(total, GetThisGardeMaxExp(hero->m_CurGrade));
        // The profile keeps the highest experience seen, with that hero's grade, so it changes
        // only when a hero passes it.
        if (user.m_Exp >= static_cast<float>(hero->m_CurExp)) continue;
        user.m_Exp = static_cast<float>(hero->m_CurExp);
        user.m_CurExpCharCurGrade = hero->m_CurGrade;
        Main::m_UserData->m_OnProfileChanged();
    }
}

void CharacterManager::UpdateMyBattleRating() {
    // Summed in double so that several large battle points cannot overflow an int.
    double sum = 0;
    for (const HeroPtr& hero : m_MYChars) sum += hero ? hero->m_CurBP : 0;
    UpdateMyBattleRating(ToInt(sum));
    m_OnBattleRating(ToInt(sum));
}

void CharacterManager::UpdateMyBattleRating(int rating) {
    Main::m_UserData->m_UserInfo.m_BattleRating = rating;
    // The exchange stores the new rating and returns the previous one: 1200 after 1000 gives 200.
    // It runs even while the text is off, so switching the text on does not announce older
    // changes.
    const std::int64_t change = std::int64_t{rating} - std::exchange(m_nOldMyBattleRating, rating);
    if (change != 0 && m_ShowBRText) ShowText(change > 0 ? Text::BattleRatingRose : Text::BattleRatingFell, change);
}

std::string CharacterManager::GetChar4Infos() const { return WriteChar4Infos(m_MYChars); }

void CharacterManager::LoadDeckStageTypeAndSubType(StageType type, int subIndex) {
    m_CurSelectedDeckIndex = DeckOf(type, subIndex);
}

void CharacterManager::LoadDeckSetting(int deckIndex) {
    if (!InRange(deckIndex, m_CurDeckPetIndex)) return;
    for (int slot = 0; slot < kPartySize; ++slot) {
        // With four slots, slot 1 of deck 2 is entry 9. A hero no longer owned leaves its slot
        // empty. The check is off because members of the old party still fill later slots and
        // would clash with a deck that merely reorders them.
        SetCharacter(slot, FindInvenChar(m_CurDeckCharUniqueIndex20[deckIndex * kPartySize + slot]), false);
    }
    // A deck without a pet leaves the selected pet as it is.
    if (const int pet = m_CurDeckPetIndex[deckIndex]; pet != kEmptySlot) Main::m_UserData->iSelectedPetIndex = pet;
    m_OnPartyChanged();
}

void CharacterManager::LoadCurSelectedCharStateString(std::string_view party) {
    auto elements = Split(party, ',');
    // Pads a short list and cuts a long one, so each slot has an element to read.
    elements.resize(kPartySize);
    for (int slot = 0; slot < kPartySize; ++slot) {
        const int uniqueIndex = ParseInt(elements[slot]).value_or(kEmptySlot);
        // An empty entry leaves the slot untouched, whereas a hero that is not owned clears it.
        if (uniqueIndex != kEmptySlot) SetCharacter(slot, FindInvenChar(uniqueIndex), true);
    }
    // Set last, so that rating changes before the party is restored raise no text.
    m_ShowBRText = true;
}

std::array<int, kPartySize> CharacterManager::PartyUniqueIndexes() const {
    std::array<int, kPartySize> indexes{};
    std::ranges::transform(m_MYChars, indexes.begin(),
                           [](const HeroPtr& hero) { return hero ? hero->m_UniqueIndex : kEmptySlot; });
    return indexes;
}

std::string CharacterManager::GetCurSelectedCharString() const { return WireText(PartyUniqueIndexes()); }

std::string CharacterManager::GetCurDeckString() {
    // For an index outside the decks nothing is stored, but the text still holds all decks.
    if (InRange(m_CurSelectedDeckIndex, m_CurDeckPetIndex)) {
        std::ranges::copy(PartyUniqueIndexes(), &m_CurDeckCharUniqueIndex20[m_CurSelectedDeckIndex * kPartySize]);
    }
    return WireText(m_CurDeckCharUniqueIndex20);
}

std::string CharacterManager::GetCurPetDeckString() {
    if (InRange(m_CurSelectedDeckIndex, m_CurDeckPetIndex)) {
        m_CurDeckPetIndex[m_CurSelectedDeckIndex] = Main::m_UserData->iSelectedPetIndex;
    }
    return WireText(m_CurDeckPetIndex);
}

}  // namespace crownlane
