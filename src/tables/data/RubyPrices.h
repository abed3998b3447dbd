#pragma once

namespace crownlane {

/// More attacks in PvP or on the Logbridge ladder.
inline constexpr int kAttackResetPrice = 100;
/// Another raid, elite boss or clan boss today.
inline constexpr int kExtraTryPrice = 1000;
inline constexpr int kRemoveSpecialWeaponPrice = 2000;

constexpr int RemoveRunePrice(int grade) {
    constexpr int kPrices[] = {50, 500, 1500};
    return grade >= 1 && grade <= 3 ? kPrices[grade - 1] : 0;
}

}  // namespace crownlane
