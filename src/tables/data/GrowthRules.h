#pragma once

#include <cstdint>
#include <span>

namespace crownlane {

class GameTableManager;
struct CharTable;

// The prices and chances of growing and selling heroes, which the client shows and the server applies.

/// How many heroes one feeding or one sale takes.
inline constexpr int kMaxResourceHeroes = 20;
inline constexpr int kHighestGrade = 10;
/// Options, enchant levels, runes and special weapons open at this level.
inline constexpr int kMasteryLevel = 100;
inline constexpr int kPiecesPerHero = 80;

// Feeding.
float FoodExp(const GameTableManager& tables, int foodGrade, int foodExp);
/// All of `addExp` is paid for, also what the grade's cap cuts off.
std::int64_t FeedingPrice(float addExp, int targetGrade);

// Black feathers.
inline constexpr int kBlackFeatherStone = 4;
inline constexpr int kExpPerBlackFeather = 300;
int BlackFeathersToCap(const GameTableManager& tables, int grade, int exp);
std::int64_t BlackFeatherPrice(int feathers, int grade);

// Grade-up.
bool IsAtLevelCap(const GameTableManager& tables, int grade, int exp);
std::int64_t GradeUpGoldPrice(const GameTableManager& tables, int grade);
/// 0 for a grade that cannot rise.
int GradeUpRubyPrice(int grade);

// An enchant try and an option re-roll cost the same: gold and a hero of the highest grade, or rubies alone.
inline constexpr int kMasteryGoldPrice = 1'000'000;
inline constexpr int kMasteryRubyPrice = 18'000;
inline constexpr int kMaxEnchantLevel = 10;
int EnchantChancePercent(int enchantLevel);

// The default grade-up, which turns a kind born at grade 7 into its form of grade 8.
inline constexpr int kEvolvingGrade = 7;
inline constexpr int kEvolvedGrade = 8;
inline constexpr int kEvolutionPrice = 100'000'000;
bool IsEvolutionResource(const CharTable& target, const CharTable& resource);

// Selling.
/// How near a hero's options are to their best, in percent. An empty slot counts as 0.
float OptionPercent(const GameTableManager& tables, std::span<const int> indexes, std::span<const int> values);
std::int64_t HeroSaleGold(const GameTableManager& tables, int grade, int exp, float optionPercent);
int HeroSaleRubies(const CharTable& kind);

}  // namespace crownlane
