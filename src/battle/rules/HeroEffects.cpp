/*
 * Adds up one kind of effect over a hero's gear or passive by visiting all of them and skipping
 * the other kinds; no match gives 0.
 */
#include "battle/rules/HeroEffects.h"

#include "base/Numbers.h"

namespace crownlane {

float GearSum(const CharInvenData& hero, RuneBuffArrayType kind) {
    float sum = 0;
    ForEachGearEffect(hero, [&](RuneBuffArrayType effect, float value) { sum += effect == kind ? value : 0; });
    return sum;
}

int WholeGearSum(const CharInvenData& hero, RuneBuffArrayType kind) {
    int sum = 0;
    // Two values of 1.5 give 2 here, but 3 in GearSum.
    ForEachGearEffect(hero, [&](RuneBuffArrayType effect, float value) { sum += effect == kind ? ToInt(value) : 0; });
    return sum;
}

float PassiveSum(const CharInvenData& hero, PassiveArrayType kind) {
    float sum = 0;
    ForEachPassiveEffect(hero, [&](PassiveArrayType effect, float value) { sum += effect == kind ? value : 0; });
    return sum;
}

}  // namespace crownlane
