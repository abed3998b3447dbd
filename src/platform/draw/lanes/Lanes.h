#pragma once

#include <cstdint>

#include "platform/draw/Image.h"

namespace crownlane {

/// How many pixels the painter works on at once. Four or eight are what it paints with; one at a time is the plain
/// form of the same arithmetic, for reading it and for testing the others against it: all three paint the same pixels.
enum class LaneCount { One, Four, Eight };

/// Paints so many pixels at once from now on, four where eight are asked for and the processor lacks the wider vectors.
/// Returns what held before.
LaneCount UseLanes(LaneCount lanes);
LaneCount LanesInUse();
/// Eight where the processor has the wider vectors, else four.
LaneCount WidestLanes();

/// The tint of a brush in 256ths of each channel, two channels in each half: red and blue, alpha and green.
struct Factors {
    std::uint32_t m_RedBlue;
    std::uint32_t m_AlphaGreen;
};

enum class BrushMode { Plain, Normal, Add, Silhouette };

/// A row of samples to take from a picture along a slanted line and lay over the frame's pixels.
struct TurnedRow {
    std::uint32_t* m_Ground;
    const Image* m_Image;
    /// The first sample's place in the picture, and the step from one to the next, both in its pixels in 16.16 fixed
    /// point. Each sample mixes the four pixels around its place.
    Pixels m_At;
    Pixels m_Step;
    int m_Count;
    /// Unless null, the samples are also stored here as they are, clear ones too, so that they can be laid again.
    std::uint32_t* m_Keep = nullptr;
};

/// Two neighbouring pixels of a row, and the second one's share in 256ths.
struct Tap {
    int m_First;
    int m_Second;
    std::uint32_t m_Weight;
};

}  // namespace crownlane
