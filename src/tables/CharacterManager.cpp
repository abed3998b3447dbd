/*
 * Keeps the roster of owned heroes and derives their levels and strength from the game tables.
 * Rows of the server's reply become heroes in ReadInvenRow and enter through AddInvenChar, which
 * links the character record and rates them. Later changes go by unique index through ChangeHero,
 * so the battle point follows each one. Ratings come from the m_RateHero callback, which must be
 * set before the first hero is added, as an empty std::function throws when called. The game
 * tables must be loaded before any of this runs.
 */
#include "tables/CharacterManager.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Parse.h"
#include "engine/figure/Figure.h"
#include "engine/scene/Node.h"
#include "frame/Main.h"
#include "frame/RewardTextManager.h"
#include "frame/ShowText.h"
#include "net/PHPServerLayer.h"
#include "tables/data/CombatRules.h"
#include "tables/data/GameTableManager.h"
#include "tables/data/LevelRules.h"
#include "tables/data/RatingRules.h"

namespace crownlane {
namespace {

const GameTableManager& Tables() { return *Main::m_GameTableManager; }

// The record of the level that the experience alone gives, without enchanting. Callers check for
// null.
const CharLevelTable* CurrentLevelRecord(int exp) { return Tables().Find_LVT_Table(LevelAt(Tables(), exp)); }

// Differs from CurrentLevelRecord in that enchanting raises the level looked up, so it serves
// strength and not the experience gauge.
const CharLevelTable* StrengthRecord(const CharInvenData& hero) {
    return StrengthLevelRecord(Tables(), hero.m_CurExp, hero.m_EnchantLevel);
}

// The column numbers are the order of the reply's fields. The character record and the ratings are
// not in the row; AddInvenChar fills them in.
HeroPtr ReadInvenRow(const ReplyRow& row) {
    auto hero = std::make_shared<CharInvenData>();
    hero->m_CharIndex = row.Int(1);
    hero->m_UniqueIndex = row.Int(2);
    hero->m_CurExp = row.Count(3);
    hero->m_CurGrade = row.Count(4);
    hero->m_BuffIndex = CharInvenData::ReadOptionIndexes(row, 5);
    hero->m_BuffValue = CharInvenData::ReadOptionValues(row, 6);
    hero->m_isLock = row.Int(7);
    hero->m_RuneIndexes = CharInvenData::ReadRunes(row, 8);
    hero->m_SkillLevel = row.Count(9);
    hero->m_SpecialWeaponIndex = row.Int(10);
    hero->m_PassiveIndex = row.Int(11);
    hero->m_EnchantLevel = row.Count(12);
    return hero;
}

CharTable* FindKind(int charIndex) {
    CharTable* kind = Tables().Find_CHT_Table(charIndex);
    if (!kind) LogWarning("The server named a hero of the unknown kind {0}", charIndex);
    return kind;
}

}  // namespace

void CharacterManager::AddInvenChar(const HeroPtr& hero) {
    if (FindInvenChar(hero->m_UniqueIndex)) return;
    // The link must come before the rating, because GetBattlePoint dereferences pCHT. Leaving here
    // on an unknown kind keeps heroes without a record out of the roster.
    hero->pCHT = FindKind(hero->m_CharIndex);
    if (!hero->pCHT) return;
    hero->m_CurBP = GetBattlePoint(*hero);
    hero->m_SkillMultiple = m_RateHero(*hero).m_SkillMultiple;
    m_CharInven.push_back(hero);
}

// For an unknown index the search gives null, and as AddInvenChar stores no null, nothing is
// erased.
void CharacterManager::RemoveChar(int uniqueIndex) { std::erase(m_CharInven, FindInvenChar(uniqueIndex)); }

void CharacterManager::RemoveResourceChar(std::string_view uniqueIndexes) {
    for (const std::string_view element : Split(uniqueIndexes, ',')) {
        // An element that is not a number is skipped, and the rest are still removed.
        if (const auto uniqueIndex = ParseInt(element)) RemoveChar(*uniqueIndex);
    }
}

HeroPtr CharacterManager::FindInvenChar(int uniqueIndex) const {
    const auto found = std::ranges::find(m_CharInven, uniqueIndex, &CharInvenData::m_UniqueIndex);
    return found == m_CharInven.end() ? nullptr : *found;
}

Routine CharacterManager::REQ_GetCharInven() { return Main::m_PHPServerLayer->Send("getcharinven"); }

void CharacterManager::RES_GetCharInven(const ReplyPacket& reply) {
    if (reply.m_Result == kResultFailed) ShowText("");
    // Rows go through AddInvenChar, so a repeated reply adds just the heroes that are new and
    // leaves the owned ones as they are.
    if (reply.IsOk()) reply.ForEachRow([this](const ReplyRow& row) { AddInvenChar(ReadInvenRow(row)); });
}

// The common path of the Update...InvenChar methods. The change runs first because the battle
// point is worked out from the changed fields. For a hero that is not owned, the change is not run
// at all, so its side effects do not happen either.
void CharacterManager::ChangeHero(int uniqueIndex, const std::function<void(CharInvenData&)>& change) {
    const HeroPtr hero = FindInvenChar(uniqueIndex);
    if (!hero) return;
    change(*hero);
    hero->m_CurBP = GetBattlePoint(*hero);
}

void CharacterManager::UpdateExpInvenChar(int uniqueIndex, int exp) {
    ChangeHero(uniqueIndex, [exp](CharInvenData& hero) {
        // The gain must be taken before m_CurExp is overwritten: from 500 to 650 it reports 150.
        // The 64-bit subtraction cannot overflow.
        Main::m_RewardTextManager->AddExp(std::int64_t{exp} - hero.m_CurExp);
        hero.m_CurExp = exp;
    });
}

void CharacterManager::UpdateGradeInvenChar(int uniqueIndex, int grade) {
    ChangeHero(uniqueIndex, [grade](CharInvenData& hero) { hero.m_CurGrade = grade; });
}

void CharacterManager::UpdateCharIndexInvenChar(int uniqueIndex, int newCharIndex, int newGrade) {
    // Looked up before the hero is touched, so an unknown kind leaves the old index, record and
    // grade together.
    CharTable* kind = FindKind(newCharIndex);
    if (!kind) return;
    ChangeHero(uniqueIndex, [=](CharInvenData& hero) {
        hero.m_CharIndex = newCharIndex;
        hero.pCHT = kind;
        hero.m_CurGrade = newGrade;
        // The passive does not carry over to the new kind.
        hero.m_PassiveIndex = CharInvenData::kNone;
    });
}

void CharacterManager::UpdateBuffInvenChar(int uniqueIndex, const CharInvenData::Options& indexes,
                                           const CharInvenData::Options& values) {
    ChangeHero(uniqueIndex, [&](CharInvenData& hero) {
        hero.m_BuffIndex = indexes;
        hero.m_BuffValue = values;
    });
}

void CharacterManager::UpdateEnchantLevelInvenChar(int uniqueIndex, int enchantLevel) {
    ChangeHero(uniqueIndex, [enchantLevel](CharInvenData& hero) { hero.m_EnchantLevel = enchantLevel; });
}

void CharacterManager::UpdateRuneInvenChar(int uniqueIndex, const CharInvenData::Runes& runes) {
    ChangeHero(uniqueIndex, [&runes](CharInvenData& hero) { hero.m_RuneIndexes = runes; });
}

void CharacterManager::UpdateSpecialWeaponInvenChar(int uniqueIndex, int weaponIndex) {
    ChangeHero(uniqueIndex, [weaponIndex](CharInvenData& hero) { hero.m_SpecialWeaponIndex = weaponIndex; });
}

void CharacterManager::UpdateCharAlbum(int charIndex) {
    CharTable* kind = Tables().Find_CHT_Table(charIndex);
    // Only a state of 0 moves to 1, so meeting the same kind again does not mark it as new a
    // second time.
    if (!kind || kind->m_InAlbum != 0) return;
    kind->m_InAlbum = 1;
    kind->m_isNew = true;
}

// The position in the text is the character index: "0,1,1" gives kind 0 the state 0 and kinds 1
// and 2 the state 1. Unlike UpdateCharAlbum, it leaves m_isNew alone.
void CharacterManager::LoadCharAlbumString(std::string_view state) {
    int charIndex = 0;
    for (const std::string_view element : Split(state, ',')) {
        // The index advances even where no kind has that number, which keeps the later elements
        // aligned.
        CharTable* kind = Tables().Find_CHT_Table(charIndex++);
        // An element that does not parse keeps the state the kind has.
        if (kind) kind->m_InAlbum = ParseInt(element).value_or(kind->m_InAlbum);
    }
}

int CharacterManager::GetLevel(int exp) const { return LevelAt(Tables(), exp); }
const CharLevelTable* CharacterManager::GetLVT(int exp) const { return LevelRecordAt(Tables(), exp); }
int CharacterManager::GetMaxLevel(int grade) const { return MaxLevelOfGrade(grade); }
int CharacterManager::GetThisGardeMaxExp(int grade) const { return MaxExpOfGrade(Tables(), grade); }

bool CharacterManager::isMaxLevel(const CharInvenData& hero) const {
    return GetLevel(hero.m_CurExp) >= GetMaxLevel(hero.m_CurGrade);
}

// The share of the current level that is done. With a level that starts at 100 and needs 50 more,
// a total of 120 gives 20 / 50 = 0.4. A missing record or a span of 0 gives 0 instead of a
// division by zero.
float CharacterManager::GetExpGauge(int exp) const {
    const int span = GetCurLevelMaxExpValue(exp);
    return span > 0 ? static_cast<float>(GetCurLevelExpValue(exp)) / static_cast<float>(span) : 0;
}

int CharacterManager::GetCurLevelMaxExpValue(int exp) const {
    const CharLevelTable* level = CurrentLevelRecord(exp);
    return level ? level->m_iNextLevelNeedExp : 0;
}

int CharacterManager::GetCurLevelExpValue(int exp) const {
    const CharLevelTable* level = CurrentLevelRecord(exp);
    return level ? exp - level->m_iMinExp : 0;
}

float CharacterManager::GetLevelAttackStr(const CharInvenData& hero) const {
    return LevelAttackStrength(Tables(), hero.m_CurExp, hero.m_EnchantLevel);
}

float CharacterManager::GetLevelHP(const CharInvenData& hero) const {
    const CharLevelTable* level = StrengthRecord(hero);
    if (!level) return 0;
    const float spans = hero.pCHT->m_isMonster ? static_cast<float>(level->m_iLevel) * 0.1f + 2.5f : 10;
    return spans * static_cast<float>(level->m_iNextLevelNeedExp);
}

int CharacterManager::GetAttackPoint(const CharInvenData& hero, bool isDefault) const {
    const RatedNumbers numbers = m_RateHero(hero);
    return ToInt(isDefault ? numbers.m_DefaultAttack : numbers.m_Attack);
}

int CharacterManager::GetBattlePoint(const CharInvenData& hero) const {
    return BattlePoint(*hero.pCHT, m_RateHero(hero));
}

// The image depends on the weapon's category, so weapons of category 2 all show "held_weapon_2".
// Without a figure or a weapon record, the figure keeps what it holds.
void CharacterManager::SetWeaponImg(Node& figureRoot, const CharInvenData& hero) const {
    Figure* figure = figureRoot.FindBelow<Figure>();
    const SpecialWeaponTable* weapon = Tables().Find_SWT_Table(hero.m_SpecialWeaponIndex);
    if (figure && weapon) figure->SetWeapon(Format("held_weapon_{0}", weapon->m_iCategory));
}

}  // namespace crownlane
