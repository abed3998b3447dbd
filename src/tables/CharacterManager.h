#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "tables/CharInvenData.h"
#include "tables/data/RatingRules.h"

namespace crownlane {

enum class ArmyType;
enum class StageType;
struct CharLevelTable;
struct ReplyPacket;

/// The roster of owned heroes, the party of four and the stored decks. Every `exp` is an experience total.
class CharacterManager : public Component {
public:
    // The roster.
    /// Links its character record and rates it. A hero that is owned already, or of an unknown kind, is dropped.
    void AddInvenChar(const HeroPtr& hero);
    void RemoveChar(int uniqueIndex);
    /// Takes unique indexes separated by ",".
    void RemoveResourceChar(std::string_view uniqueIndexes);
    HeroPtr FindInvenChar(int uniqueIndex) const;
    Routine REQ_GetCharInven();
    void RES_GetCharInven(const ReplyPacket& reply);

    // Each changes an owned hero and rates it anew.
    void UpdateExpInvenChar(int uniqueIndex, int exp);
    void UpdateGradeInvenChar(int uniqueIndex, int grade);
    void UpdateCharIndexInvenChar(int uniqueIndex, int newCharIndex, int newGrade);
    void UpdateBuffInvenChar(int uniqueIndex, const CharInvenData::Options& indexes,
                             const CharInvenData::Options& values);
    void UpdateEnchantLevelInvenChar(int uniqueIndex, int enchantLevel);
    /// The rune and weapon replies: what a hero carries counts in its battle point as much as its level does.
    void UpdateRuneInvenChar(int uniqueIndex, const CharInvenData::Runes& runes);
    void UpdateSpecialWeaponInvenChar(int uniqueIndex, int weaponIndex);

    // The album.
    void UpdateCharAlbum(int charIndex);
    void LoadCharAlbumString(std::string_view state);

    // Levels.
    int GetLevel(int exp) const;
    const CharLevelTable* GetLVT(int exp) const;
    int GetMaxLevel(int grade) const;
    int GetThisGardeMaxExp(int grade) const;
    bool isMaxLevel(const CharInvenData& hero) const;
    float GetExpGauge(int exp) const;
    int GetCurLevelMaxExpValue(int exp) const;
    int GetCurLevelExpValue(int exp) const;

    // Strength. The hero must have its character record.
    float GetLevelAttackStr(const CharInvenData& hero) const;
    float GetLevelHP(const CharInvenData& hero) const;
    int GetAttackPoint(const CharInvenData& hero, bool isDefault) const;
    int GetBattlePoint(const CharInvenData& hero) const;

    std::string GetElementName(int /*element*/) const { return {}; }
    /// Puts the hero's special weapon into the hand of the figure at or below `figureRoot`.
    void SetWeaponImg(Node& figureRoot, const CharInvenData& hero) const;

    // The party. A null hero empties the slot; `check` refuses a second hero of one kind.
    void SetCharacter(int slot, const HeroPtr& hero, bool check);
    /// Swaps when the hero is in another slot already.
    void SetCharacterEx(int slot, const HeroPtr& hero, bool check);
    HeroPtr GetCharacter(int slot) const;
    bool isDeckEmpty() const;
    bool isExistSelectedChar(int uniqueIndex) const;
    HeroPtr GetArmyTypeCharInMyChars(ArmyType armyType) const;
    /// The highest level in the party, not the mean.
    int GetCharAverageLevel() const;
    int GetUseRuneCnt() const;
    void AddExpCurSelectedChars(int exp);
    void UpdateMyBattleRating();
    void UpdateMyBattleRating(int rating);
    std::string GetChar4Infos() const;

    // The decks.
    /// Makes the mode's deck current, and loads nothing over the party: the party that the player saved last is the one
    /// that every window shows and every battle fields, and the next save stores it into this deck too.
    void LoadDeckStageTypeAndSubType(StageType type, int subIndex);
    void LoadDeckSetting(int deckIndex);
    void LoadCurSelectedCharStateString(std::string_view party);
    std::string GetCurSelectedCharString() const;
    /// Stores the party in the current deck first.
    std::string GetCurDeckString();
    /// Stores the selected pet in the current deck first.
    std::string GetCurPetDeckString();

    /// Slot s of deck d is entry `kPartySize * d + s`.
    std::vector<int> m_CurDeckCharUniqueIndex20 = std::vector(kDeckCount * kPartySize, kEmptySlot);
    std::vector<int> m_CurDeckPetIndex = std::vector(kDeckCount, kEmptySlot);
    int m_CurSelectedDeckIndex = 0;
    Party m_MYChars;
    std::vector<HeroPtr> m_CharInven;
    int m_CurPrincessCostumIndex = kFirstPrincessCostume;
    int m_CurRovoduvadCostumIndex = kFirstRovoduvadCostume;
    int m_nOldMyBattleRating = 0;
    /// Whether a change of the rating raises a floating text.
    bool m_ShowBRText = false;

    /// Set by the inn, which redraws its party slots.
    std::function<void()> m_OnPartyChanged = [] {};
    /// Set by the battle, whose units the battle point rates: the hero's numbers as it would stand in the current
    /// stage.
    std::function<RatedNumbers(const CharInvenData& hero)> m_RateHero;
    /// Set by the lobby, which shows the party's rating.
    std::function<void(int rating)> m_OnBattleRating = [](int) {};

private:
    void ChangeHero(int uniqueIndex, const std::function<void(CharInvenData&)>& change);
    std::array<int, kPartySize> PartyUniqueIndexes() const;
};

}  // namespace crownlane
