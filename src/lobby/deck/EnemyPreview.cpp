#include "lobby/deck/EnemyPreview.h"

#include <algorithm>

#include "tables/data/CombatRules.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {

HeroPtr MakePreviewHero(const GameTableManager& tables, int charIndex, int exp) {
    CharTable* kind = tables.Find_CHT_Table(charIndex);
    if (!kind) return nullptr;
    return std::make_shared<CharInvenData>(CharInvenData{.m_CharIndex = charIndex,
                                                         .m_UniqueIndex = kEmptySlot,
                                                         .m_CurExp = exp,
                                                         .m_CurGrade = kind->m_DefaultGrade,
                                                         .pCHT = kind});
}

HeroPtr MakePreviewMonster(const GameTableManager& tables, int charIndex, int level) {
    constexpr int kSkilledAddLevel = 2;
    HeroPtr monster = MakePreviewHero(tables, charIndex);
    if (!monster) return nullptr;
    // A monster with a skill at level 10 takes the record of level 12. Without a record it keeps
    // the experience of 0 it was made with.
    const CharLevelTable* record = tables.Find_LVT_Table(level + (monster->pCHT->HasSkill() ? kSkilledAddLevel : 0));
    if (record) monster->m_CurExp = record->m_iMinExp;
    return monster;
}

Party PreviewMonsters(const GameTableManager& tables, const MonsterGroupTable& group, int level,
                      std::optional<int> boss) {
    std::vector<int> kinds;
    for (const MGTLine& line : group.m_MonsterLines) {
        for (const int listed : line.m_MonsterIndexes) {
            // A given `boss` replaces each listed kind, so the duplicate test leaves just one.
            // Otherwise waves of 5, 5, 7 and 8, 9, 3 give 5, 7, 8, 9.
            const int kind = boss.value_or(listed);
            if (kinds.size() < kPartySize && std::ranges::count(kinds, kind) == 0) kinds.push_back(kind);
        }
    }
    Party monsters;
    // The cap on `kinds` keeps this write inside the party. An unknown kind leaves a null in its
    // place.
    std::ranges::transform(kinds, monsters.begin(), [&](int kind) { return MakePreviewMonster(tables, kind, level); });
    return monsters;
}

ElementMultiples ElementMultiples::Between(const Party& allies, const Party& enemies) {
    float attack = 0, defence = 0, pairs = 0;
    for (const HeroPtr& ally : allies) {
        for (const HeroPtr& enemy : enemies) {
            // Two heroes against three enemies, one without a skill, make four pairs, and both
            // sums are divided by 4.
            if (!ally || !enemy || !enemy->pCHT->HasSkill()) continue;
            attack += GetElementX(ally->pCHT->m_Elements, enemy->pCHT->m_Elements);
            defence += GetElementX(enemy->pCHT->m_Elements, ally->pCHT->m_Elements);
            ++pairs;
        }
    }
    return pairs == 0 ? ElementMultiples{} : ElementMultiples{attack / pairs, defence / pairs};
}

}  // namespace crownlane
