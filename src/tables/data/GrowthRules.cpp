/*
 * Works out what growing a hero costs and yields and what selling one brings, from its grade,
 * experience and the level table. No state is kept between calls. FoodExp turns a food hero into
 * the experience that FeedingPrice charges for, and GradeWorth feeds both FoodExp and
 * HeroSaleGold. A missing level row or a grade outside a price list counts as 0 and raises no
 * error.
 */
#include "tables/data/GrowthRules.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/Numbers.h"
#include "tables/data/GameTableManager.h"
#include "tables/data/LevelRules.h"

namespace crownlane {

namespace {

// From these grades on, the gold price is ten times as high.
constexpr int kDearLevelUpGrade = 9;
constexpr int kDearGradeUpGrade = 8;

constexpr int Surcharge(int grade, int dearGrade) { return grade >= dearGrade ? 10 : 1; }

/// What a hero without experience is worth: the span of the first level that its grade opened.
float GradeWorth(const GameTableManager& tables, int grade) {
    // No grade lies below the first, so none is taken below it and the smallest int cannot wrap.
    const CharLevelTable* level = tables.Find_LVT_Table(grade == 1 ? 5 : MaxLevelOfGrade(std::max(grade, 1) - 1) + 1);
    return level ? static_cast<float>(level->m_iNextLevelNeedExp) : 0;
}

}  // namespace

float FoodExp(const GameTableManager& tables, int foodGrade, int foodExp) {
    return GradeWorth(tables, foodGrade) + static_cast<float>(foodExp) * 0.5f;
}

std::int64_t FeedingPrice(float addExp, int targetGrade) {
    return ToLong(addExp) * Surcharge(targetGrade, kDearLevelUpGrade);
}

// The + 1 stands for the part of a feather that the division drops: 899 missing is 2 + 1 = 3
// feathers. With nothing missing the result is still 1.
int BlackFeathersToCap(const GameTableManager& tables, int grade, int exp) {
    return (MaxExpOfGrade(tables, grade) - exp) / kExpPerBlackFeather + 1;
}

std::int64_t BlackFeatherPrice(int feathers, int grade) {
    constexpr std::int64_t kGoldPerExp = 10;
    // The 64-bit constant leads the product, so no step is done in int. One feather costs 3,000
    // gold, or 30,000 from grade 9 on.
    return kGoldPerExp * kExpPerBlackFeather * feathers * Surcharge(grade, kDearLevelUpGrade);
}

bool IsAtLevelCap(const GameTableManager& tables, int grade, int exp) {
    return LevelAt(tables, exp) >= MaxLevelOfGrade(grade);
}

std::int64_t GradeUpGoldPrice(const GameTableManager& tables, int grade) {
    const CharLevelTable* cap = tables.Find_LVT_Table(MaxLevelOfGrade(grade));
    return cap ? std::int64_t{cap->m_iMinExp} * Surcharge(grade, kDearGradeUpGrade) : 0;
}

int GradeUpRubyPrice(int grade) {
    constexpr std::array kPrices{0, 50, 100, 200, 600, 1200, 2400, 5000, 9000, 18000};
    return InRange(grade, kPrices) ? kPrices[grade] : 0;
}

int EnchantChancePercent(int enchantLevel) {
    // Level 3 gives 100 / 2 = 50 and level 9 gives 100 / 8 = 12. Raising kMaxEnchantLevel without
    // adding entries would fill the new ones with 0, a chance of 100.
    constexpr std::array<int, kMaxEnchantLevel> kFailuresPerSuccess{0, 0, 0, 1, 2, 3, 4, 5, 6, 7};
    return InRange(enchantLevel, kFailuresPerSuccess) ? 100 / (kFailuresPerSuccess[enchantLevel] + 1) : 0;
}

bool IsEvolutionResource(const CharTable& target, const CharTable& resource) {
    return resource.m_DefaultGrade == kEvolvingGrade && resource.m_FamilyIndex == target.m_FamilyIndex;
}

float OptionPercent(const GameTableManager& tables, std::span<const int> indexes, std::span<const int> values) {
    float sum = 0;
    for (size_t slot = 0; slot < indexes.size(); ++slot) {
        // `values` is read at the same slot, so it must be at least as long as `indexes`.
        const BuffTable* option = tables.m_BUF.At(indexes[slot]);
        if (!option || option->m_RangeMax == 0) continue;
        sum += static_cast<float>(values[slot]) / static_cast<float>(option->m_RangeMax);
    }
    return sum * 0.25f * 100;
}

std::int64_t HeroSaleGold(const GameTableManager& tables, int grade, int exp, float optionPercent) {
    // With 1200 experience and a grade worth of 100 this is (300 + 100) ^ 1.5 = 8000.
    const float gold = std::pow(static_cast<float>(exp) * 0.25f + GradeWorth(tables, grade), 1.5f);
    // At 0 percent the factor is left out, since it would bring the price to 0; 50 percent
    // multiplies it by 5.
    return ToLong(optionPercent > 0 ? gold * (optionPercent * 0.1f) : gold);
}

int HeroSaleRubies(const CharTable& kind) {
    if (kind.m_DefaultGrade == kEvolvingGrade) return 500;
    return kind.m_DefaultGrade == kEvolvedGrade ? 1500 : 0;
}

}  // namespace crownlane
