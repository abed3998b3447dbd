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
    ForEachGearEffect(hero, [&](RuneBuffArrayType effect, float value) { sum += effect == kind ? ToInt(value) : 0; });
    return sum;
}

float PassiveSum(const CharInvenData& hero, PassiveArrayType kind) {
    float sum = 0;
    ForEachPassiveEffect(hero, [&](PassiveArrayType effect, float value) { sum += effect == kind ? value : 0; });
    return sum;
}

BuffArrayType ClassBuff(BuffArrayType knights, ArmyType armyType) {
    if (armyType == ArmyType::Rovoduvad) return knights;
    if (armyType < ArmyType::Knight || armyType > ArmyType::Healer) return BuffArrayType::None;
    return static_cast<BuffArrayType>(static_cast<int>(knights) + static_cast<int>(armyType));
}

bool IsClassOption(int option, BuffArrayType knights) {
    return option >= static_cast<int>(knights) && option <= static_cast<int>(ClassBuff(knights, ArmyType::Healer));
}

}  // namespace crownlane
