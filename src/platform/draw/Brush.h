#pragma once

#include <cstdint>

#include "engine/ports/Canvas.h"
#include "platform/draw/Image.h"

namespace crownlane {

/// Tints rows of pixels and lays them over the frame's: four at a time, or eight on a processor that has the wider
/// vectors.
class Brush {
public:
    Brush(Color tint, Blend blend);

    /// Lays `count` pixels of `source` over those of `ground`.
    void Lay(std::uint32_t* ground, const std::uint32_t* source, int count) const;
    /// Lays `count` pixels of one colour over those of `ground`.
    void LayEven(std::uint32_t* ground, std::uint32_t colour, int count) const;
    /// Samples `image` along a slanted line, from `at` by `step` a pixel, both in its pixels in 16.16 fixed point, and
    /// lays the `count` samples over those of `ground`. Each sample mixes the four pixels around it. Unless `keep` is
    /// null, the samples are also stored there as they are, so that `Lay` can lay them again.
    void LayTurned(std::uint32_t* ground, const Image& image, Pixels at, Pixels step, int count,
                   std::uint32_t* keep = nullptr) const;

    /// Whether eight pixels are painted at once where the processor can; they come out the same as four at a time.
    /// Returns what held before.
    static bool SetWide(bool wide);

    enum class Mode { Plain, Normal, Add, Silhouette };
    /// The tint's factors in 256ths, two channels in each.
    struct Factors {
        std::uint32_t m_RedBlue;
        std::uint32_t m_AlphaGreen;
    };

private:
    Mode m_Mode;
    Factors m_Factors;
};

}  // namespace crownlane
