/*
 * Packs a party's heroes into text and reads such text back. ValuesOf fixes the order of the
 * values for both directions, so changing it changes the format. The packed text says nothing of
 * slots, since empty ones are skipped in writing; ReadShownParty finds them by looking up each
 * hero's unique index in a separate party text.
 */
#include "tables/Char4Infos.h"

#include <algorithm>

#include "base/Numbers.h"
#include "base/Parse.h"
#include "protocol/WireText.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {
namespace {

/// The client writes no passive and no enchant level; the server appends them.
constexpr size_t kWrittenValues = 19;
/// The values come in groups: identity, options, runes, and then single ones. A piece may end after any group.
constexpr std::array<size_t, 7> kGroupEnds{4, 12, 17, 18, 19, 20, 21};

// The pointers lead into hero, so they hold only while it lives. Their number, 4 + 8 + 5 + 4 = 21,
// has to agree with the last of kGroupEnds.
std::vector<int*> ValuesOf(CharInvenData& hero) {
    std::vector<int*> values{&hero.m_UniqueIndex, &hero.m_CharIndex, &hero.m_CurExp, &hero.m_CurGrade};
    for (int& option : hero.m_BuffIndex) values.push_back(&option);
    for (int& value : hero.m_BuffValue) values.push_back(&value);
    for (int& rune : hero.m_RuneIndexes) values.push_back(&rune);
    values.insert(values.end(),
                  {&hero.m_SkillLevel, &hero.m_SpecialWeaponIndex, &hero.m_PassiveIndex, &hero.m_EnchantLevel});
    return values;
}

HeroPtr ReadHero(std::string_view piece, const GameTableManager& tables) {
    const auto texts = Split(piece, ',');
    const size_t count = std::min(texts.size(), kGroupEnds.back());
    // 19 values pass and leave the last two at their defaults, 13 stop inside the runes and are
    // rejected, and 25 were cut to 21 above.
    if (!std::ranges::binary_search(kGroupEnds, count)) return nullptr;

    auto hero = std::make_shared<CharInvenData>();
    const auto values = ValuesOf(*hero);
    for (size_t i = 0; i < count; ++i) {
        const auto number = ParseInt(texts[i]);
        if (!number) return nullptr;
        *values[i] = *number;
    }
    hero->pCHT = tables.Find_CHT_Table(hero->m_CharIndex);
    return hero->pCHT ? hero : nullptr;
}

}  // namespace

std::string WriteChar4Infos(const Party& party) {
    std::string text;
    for (const HeroPtr& hero : party) {
        if (!hero) continue;
        std::vector<int> numbers;
        for (const int* value : ValuesOf(*hero)) numbers.push_back(*value);
        numbers.resize(kWrittenValues);
        text += WireText(numbers) + '|';
    }
    return text;
}

std::vector<HeroPtr> ReadChar4Infos(std::string_view text, const GameTableManager& tables) {
    std::vector<HeroPtr> heroes;
    for (const std::string_view piece : Split(text, '|')) {
        // Only heroes that were read count against the cap, not skipped pieces.
        if (heroes.size() == kPartySize) break;
        if (HeroPtr hero = ReadHero(piece, tables)) heroes.push_back(std::move(hero));
    }
    return heroes;
}

int PartySlotOf(std::string_view partyText, int uniqueIndex) {
    const auto slots = Split(partyText, ',');
    // ParseInt gives an empty optional for a non-number, which never equals a filled one. In
    // "12,7,30" index 30 is in slot 2.
    const auto found = std::ranges::find(slots, std::optional(uniqueIndex), ParseInt);
    return found == slots.end() ? -1 : static_cast<int>(found - slots.begin());
}

Party ReadShownParty(std::string_view char4Infos, std::string_view partyText, const GameTableManager& tables) {
    Party party;
    for (const HeroPtr& hero : ReadChar4Infos(char4Infos, tables)) {
        const int slot = PartySlotOf(partyText, hero->m_UniqueIndex);
        // Leaves out a hero that the party text lacks, for which slot is -1, or places beyond the
        // last slot.
        if (InRange(slot, party)) party[slot] = hero;
    }
    return party;
}

}  // namespace crownlane
