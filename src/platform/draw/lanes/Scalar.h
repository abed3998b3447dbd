#pragma once

#include <cstdint>

#include "platform/draw/lanes/Lanes.h"

/// The painter's arithmetic one pixel at a time: the same sums, in the same widths and with the same rounding, as
/// four or eight lanes do them, written out for a reader and as the measure that a test holds the lanes to.
namespace crownlane::scalar {

void Lay(BrushMode mode, const Factors& factors, std::uint32_t* ground, const std::uint32_t* source, int count);
void LayEven(BrushMode mode, const Factors& factors, std::uint32_t* ground, std::uint32_t colour, int count);
void LayTurned(BrushMode mode, const Factors& factors, const TurnedRow& row);

void Widen(const std::uint32_t* row, const Tap* taps, int width, std::uint32_t* line);
void Mix(const std::uint32_t* upper, const std::uint32_t* lower, std::uint32_t weight, int width, std::uint32_t* mixed);
void Fill(std::uint32_t* row, std::uint32_t colour, int width);

}  // namespace crownlane::scalar
