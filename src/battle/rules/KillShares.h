#pragma once

#include "base/Numbers.h"

namespace crownlane {

// How a stage's coins and experience are shared out among its monsters, of whom one is the boss.

/// The boss takes what the others leave, which is at least half.
constexpr int CoinShare(int coins, int monsters, bool isBoss) {
    const int others = monsters - 1;
    const auto total = static_cast<float>(coins);
    const int each = others > 0 ? ToInt((total - 0.5f * total) / static_cast<float>(others)) : 0;
    return isBoss ? coins - others * each : each;
}

/// The boss takes half; what does not divide among the others is lost.
constexpr int ExpShare(int exp, int monsters, bool isBoss) {
    const int half = exp / 2;
    return isBoss ? half : (exp - half) / (monsters > 1 ? monsters - 1 : 1);
}

}  // namespace crownlane
