#pragma once

#include <cstdint>

#include "platform/draw/lanes/Lanes.h"

/// The rows of a stretched picture and of a fill, four pixels at a time, or one where `UseLanes` says so.
namespace crownlane::rows {

/// The pixels of `row` at each tap, mixed with their neighbours: `width` of them into `line`, which has room for
/// three more, as `taps` has taps.
void Widen(const std::uint32_t* row, const Tap* taps, int width, std::uint32_t* line);
/// `width` pixels of `upper` mixed with those of `lower`, `weight` of 256ths from `lower`, into `mixed`, with the same
/// room.
void Mix(const std::uint32_t* upper, const std::uint32_t* lower, std::uint32_t weight, int width, std::uint32_t* mixed);
void Fill(std::uint32_t* row, std::uint32_t colour, int width);

}  // namespace crownlane::rows
