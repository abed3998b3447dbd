#pragma once

#include <cstdint>

#include "engine/ports/Canvas.h"
#include "platform/draw/lanes/Lanes.h"

namespace crownlane {

/// Tints rows of pixels and lays them over the frame's, as many at once as `UseLanes` says.
class Brush {
public:
    Brush(Color tint, Blend blend);

    /// Lays `count` pixels of `source` over those of `ground`.
    void Lay(std::uint32_t* ground, const std::uint32_t* source, int count) const;
    /// Lays `count` pixels of one colour over those of `ground`.
    void LayEven(std::uint32_t* ground, std::uint32_t colour, int count) const;
    void LayTurned(const TurnedRow& row) const;

private:
    BrushMode m_Mode;
    Factors m_Factors;
};

}  // namespace crownlane
