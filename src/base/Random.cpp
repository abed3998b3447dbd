/*
 * Every draw goes through Bits, which advances the one 64-bit state, so an added or dropped draw
 * changes the numbers after it.
 */
#include "base/Random.h"

#include <random>

namespace crownlane {

// The SplitMix64 generator.
std::uint64_t Random::Bits() {
    std::uint64_t bits = m_State += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int Random::Range(int low, int high) {
    // An empty range returns without a draw, so the state stays where it was.
    if (high <= low) return low;
    // Widened before subtracting, because the distance between two ints can overflow an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Bits() % span));
}

float Random::Range(float low, float high) { return low + (high - low) * Value(); }

// Keeps the top 24 bits, which a float holds exactly, so the largest result is 1 - 2^-24 and
// nothing rounds up to 1.
float Random::Value() { return static_cast<float>(Bits() >> 40) * 0x1p-24f; }

std::uint64_t FreshSeed() {
    std::random_device device;
    return std::uint64_t{device()} << 32 | device();
}

}  // namespace crownlane
