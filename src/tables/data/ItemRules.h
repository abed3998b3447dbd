#pragma once

#include <array>
#include <cstdint>

#include "tables/data/RubyPrices.h"

namespace crownlane {

class GameTableManager;
struct EnchantPercentTable;
struct RuneTable;
struct SpecialWeaponTable;

// The prices of runes, special weapons and materials, which the windows show and check and the server charges.

/// The potions whose buffs run for half an hour after one is drunk, in the order of their buffs.
inline constexpr std::array<int, 5> kBuffPotions{105, 106, 107, 122, 123};
inline constexpr int kPotionBuffSeconds = 1800;
/// While the first three run, a battle's gold, experience and drop chances are this much higher, in percent; the
/// potions' texts name the share.
inline constexpr int kRewardPotionPercent = 20;

inline constexpr int kRuneMaxEnchant = 10;
inline constexpr int kWeaponMaxEnchant = 10;

// Making runes.
inline constexpr int kMostRunesMade = 1000;
inline constexpr int kPiecesPerRune = 10;
inline constexpr std::int64_t kGoldPerRune = 1'000'000;
inline constexpr std::int64_t kRubiesPerPremiumRune = 50;
constexpr std::int64_t RuneMakeGold(int count) { return count * kGoldPerRune; }
constexpr std::int64_t RuneMakePieces(int count) { return std::int64_t{count} * kPiecesPerRune; }
constexpr std::int64_t PremiumRuneRubies(int count) { return count * kRubiesPerPremiumRune; }

/// Gold to open one of a hero's five rune slots; 0 for a slot that is not one of them.
constexpr std::int64_t RuneSlotUnlockPrice(int slot) {
    constexpr std::int64_t kPrices[] = {1'000'000, 2'000'000, 3'000'000, 5'000'000, 10'000'000};
    return slot >= 0 && slot < 5 ? kPrices[slot] : 0;
}

/// Breaking runes back into pieces. The pieces are what the window promises; the server pays the same.
constexpr std::int64_t RuneExtractGold(int grade, int count) { return std::int64_t{grade} * grade * count * 1'000'000; }
constexpr std::int64_t RuneExtractPieces(int grade, int count) {
    return std::int64_t{count} * grade * grade * grade * grade;
}

/// Breaking special weapons into enchant stones: each gives between the two, and the weapon's enchant level adds its
/// square once.
inline constexpr int kLeastStonesPerWeapon = 1;
inline constexpr int kMostStonesPerWeapon = 100;
constexpr std::int64_t WeaponExtractGold(int count) { return count * std::int64_t{100'000'000}; }
constexpr std::int64_t WeaponExtractBonus(int enchant) { return std::int64_t{enchant} * enchant; }

/// One piece of ore of that grade, at the login's price per piece and grade.
constexpr std::int64_t RefineUnitPrice(int pricePerGrade, int grade) { return std::int64_t{pricePerGrade} * grade; }

/// The rarer a grade drops, the dearer it sells; 0 for a grade that never drops or has no percent.
std::int64_t MaterialUnitSellPrice(int basePrice, float dropPercent);

/// What a harvest pays: the seed's unit price, and more for a better seed that takes longer.
constexpr std::int64_t HarvestGold(std::int64_t seedUnitPrice, int seedGrade, int growingMinutes) {
    constexpr std::int64_t kGoldPerGradeAndMinute = 100;
    return seedUnitPrice + std::int64_t{seedGrade} * growingMinutes * kGoldPerGradeAndMinute;
}

// Pets.
inline constexpr int kPetCategories = 13;
inline constexpr int kPetMaxLevel = 10;
inline constexpr std::int64_t kPetEnchantRubies = 1000;

/// Gold for feeding that many runes of a grade to the pets.
constexpr std::int64_t PetFeedGold(int runeGrade, std::int64_t count) {
    constexpr std::int64_t kGoldPerSquareGrade = 1'000'000;
    return std::int64_t{runeGrade} * runeGrade * count * kGoldPerSquareGrade;
}

/// Pet experience that one rune of a grade gives.
constexpr float PetExpPerRune(int runeGrade) {
    constexpr float kGains[] = {0.1f, 10, 100};
    return runeGrade >= 1 && runeGrade <= 3 ? kGains[runeGrade - 1] : 0;
}

/// Gold for one summon stone, by the stone's index.
constexpr std::int64_t SummonStoneSellPrice(int stoneIndex) {
    constexpr std::int64_t kPrices[] = {5, 10, 20, 30, 40};
    return stoneIndex >= 0 && stoneIndex < 5 ? kPrices[stoneIndex] : kPrices[0];
}

/// The cost and chance of raising the rune by one, or null when it has no next level or the step has no record.
const EnchantPercentTable* RuneEnchantStep(const GameTableManager& tables, const RuneTable& rune);
const RuneTable* NextRune(const GameTableManager& tables, const RuneTable& rune);
const EnchantPercentTable* WeaponEnchantStep(const GameTableManager& tables, const SpecialWeaponTable& weapon);
const SpecialWeaponTable* NextWeapon(const GameTableManager& tables, const SpecialWeaponTable& weapon);

}  // namespace crownlane
