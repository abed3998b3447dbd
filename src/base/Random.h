#pragma once

#include <compare>
#include <cstdint>

namespace crownlane {

/// A seeded source of chance that gives the same numbers with every compiler and library. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed) : m_State(seed) {}

    /// From `low` up to but not including `high`; `low` when the range is empty.
    int Range(int low, int high);
    /// From `low` up to `high`.
    float Range(float low, float high);
    /// From 0 up to but not including 1.
    float Value();
    std::uint64_t Bits();

    /// Two sources alike give the same numbers from here on.
    friend auto operator<=>(const Random&, const Random&) = default;

    template <class List>
    decltype(auto) Pick(const List& list) {
        return list[Range(0, static_cast<int>(list.size()))];
    }

private:
    std::uint64_t m_State;
};

/// Bits from the operating system, for seeding a run that need not be repeated.
std::uint64_t FreshSeed();

}  // namespace crownlane
